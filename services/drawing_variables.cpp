// The drawing variables' registry and the reference tokens that name them.
#include "services/drawing_variables.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace services {
namespace {
constexpr char kStringKind = 3;

// The live variables in the order of their ids, which only grow: a new one goes last. The game
// has eight, so a sorted list serves as well as a hash table, in less code.
struct Registry {
  using Entry = std::pair<std::uint32_t, const DrawingVariable*>;
  std::vector<Entry> byId;
  std::uint32_t lastId = 0;

  std::vector<Entry>::iterator Find(std::uint32_t id) {
    const auto found =
        std::lower_bound(byId.begin(), byId.end(), Entry{id, nullptr},
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
    return found != byId.end() && found->first == id ? found : byId.end();
  }
};

// Made on first use, so program-wide variables in other files can register during their own
// static initialisation.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

DrawingVariable::DrawingVariable() : id_(++TheRegistry().lastId) {
  TheRegistry().byId.emplace_back(id_, this);
}

DrawingVariable::~DrawingVariable() {
  Registry& registry = TheRegistry();
  if (const auto found = registry.Find(id_); found != registry.byId.end())
    registry.byId.erase(found);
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
  Registry& registry = TheRegistry();
  const auto found = registry.Find(id);
  return found == registry.byId.end() ? nullptr : found->second;
}

}  // namespace services
