// The turtle drawing language: RunDrawing over the screen's pen and picture, its string
// variables and their references, and the flood fill.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace services {

// A string variable that drawing strings run with the X command. It registers itself, so a
// reference finds its content as it is at the time of the X command.
class DrawingVariable {
 public:
  DrawingVariable();
  ~DrawingVariable();
  DrawingVariable(const DrawingVariable&) = delete;
  DrawingVariable& operator=(const DrawingVariable&) = delete;

  DrawingVariable& operator=(std::string content);
  const std::string& Content() const { return content_; }
  std::uint32_t Id() const { return id_; }

 private:
  std::string content_;
  std::uint32_t id_;
};

// The five-byte token that follows X: byte 3, then the variable's identity.
inline constexpr std::size_t kDrawingRefSize = 5;
std::string DrawingRef(const DrawingVariable& variable);

// Runs a drawing string; a malformed one stops at the bad command and ends the program
// with the error report naming `where`.
void RunDrawing(std::string_view commands,
                std::source_location where = std::source_location::current());

// The 4-connected fill bounded by the border colour and the screen's edges. The fill colour
// defaults to the foreground colour, the border to the fill colour; the pen moves to (x, y).
void FloodFill(double x, double y, std::optional<int> fill = {}, std::optional<int> border = {});

}  // namespace services
