// The drawing variables' registry and the reference tokens that name them.
#include "services/drawing_variables.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace services {
namespace {
constexpr char kStringKind = 3;

struct Registry {
  std::unordered_map<std::uint32_t, const DrawingVariable*> byId;
  std::uint32_t lastId = 0;
};

// Made on first use, so program-wide variables in other files can register during their own
// static initialisation.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

DrawingVariable::DrawingVariable() : id_(++TheRegistry().lastId) {
  TheRegistry().byId.emplace(id_, this);
}

DrawingVariable::~DrawingVariable() {
  TheRegistry().byId.erase(id_);
}

DrawingVariable& DrawingVariable::operator=(std::string content) {
  content_ = std::move(content);
  return *this;
}

std::string DrawingRef(const DrawingVariable& variable) {
  std::string token(kDrawingRefSize, kStringKind);
  for (std::size_t i = 1; i < kDrawingRefSize; ++i)
    token[i] = char(variable.Id() >> (8 * (i - 1)) & 0xFF);
  return token;
}

const DrawingVariable* ResolveDrawingRef(std::string_view text) {
  if (text.size() < kDrawingRefSize || text[0] != kStringKind) return nullptr;
  std::uint32_t id = 0;
  for (std::size_t i = 1; i < kDrawingRefSize; ++i)
    id |= std::uint32_t(std::uint8_t(text[i])) << (8 * (i - 1));
  const auto found = TheRegistry().byId.find(id);
  return found == TheRegistry().byId.end() ? nullptr : found->second;
}

}  // namespace services
