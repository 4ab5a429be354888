#pragma once

#include <string>
#include <utility>

#include "engine/base/value.h"

namespace orlo {

/// A container read into an any-typed value without a class of its own: it keeps its compact JSON
/// text until a reader who knows the class converts it (`KeySerializer::TryCastObject`).
class SerialTree : public Structure {
 public:
  explicit SerialTree(std::string json) : json_(std::move(json)) {}

  const std::string& Text() const { return json_; }
  bool Equals(const Structure& other) const override {
    const auto* tree = dynamic_cast<const SerialTree*>(&other);
    return tree && tree->json_ == json_;
  }

 private:
  std::string json_;
};

}  // namespace orlo
