/*
 * Gives each object a slot in one shared table and lets references find it by slot number and
 * generation. The constructor takes a free slot, and expiry empties it and raises its generation
 * before the slot is offered again, so handles from an earlier occupant no longer match.
 */
#include "engine/base/ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <cxxabi.h>

namespace orlo {
namespace {

detail::Slot emptySlot{nullptr, 0};

struct Table {
  std::vector<detail::Slot> slots{emptySlot};
  std::vector<std::uint32_t> free;
};

Table& TheTable() {
  static Table& table = *new Table;
  return table;
}

}  // namespace

constinit detail::Slot* detail::slots = &emptySlot;

void detail::ThrowEmptyRef(const std::type_info& type) {
  throw std::runtime_error("a reference to a " + ClassName(type) + " is empty");
}

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (const std::string_view scope : {"orlo::", "(anonymous namespace)::"}) {
    for (auto at = name.find(scope); at != name.npos; at = name.find(scope)) {
      name.erase(at, scope.size());
    }
  }
  return name;
}

Object::Object() {
  Table& table = TheTable();
  if (table.free.empty()) {
    table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
    // Starts at generation 1. Growing the table may move it, so the pointer that `Resolve` reads
    // must be set again.
    table.slots.push_back({nullptr, 1});
    detail::slots = table.slots.data();
  }
  const std::uint32_t slot = table.free.back();
  table.free.pop_back();
  table.slots[slot].object = this;
  handle_ = {slot, table.slots[slot].generation};
}

Object::~Object() { Expire(); }

std::string Object::Description() const { return ClassName(typeid(*this)); }

void Object::Expire() {
  // Expiry can come before the destructor; a second pass would list the slot as free twice and
  // hand it to two objects.
  if (!IsAlive()) return;
  Table& table = TheTable();
  table.slots[handle_.slot] = {nullptr, handle_.generation + 1};
  table.free.push_back(handle_.slot);
}

}  // namespace orlo
