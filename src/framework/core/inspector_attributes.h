/*
 * Holds drawing hints for single fields as small objects that store what they are given and hand
 * it back; nothing here draws or looks up a field. The common base keeps the read-only flag and
 * the accepted type, and the derived classes fix that type in their constructors, some adding a
 * box height or a dependence on another field. Shorter constructors delegate to fuller ones, so
 * defaults are filled in on the way down to the base.
 */
#pragma once

#include <string>
#include <typeinfo>

#include "engine/base/value.h"

namespace orlo {

// Notes for the editor's inspector about how a field is drawn. They change nothing in the game.

/// A field that takes values of one type, perhaps read only. No type means any value.
class SpecificFieldAttribute {
 public:
  explicit SpecificFieldAttribute(const std::type_info* acceptedType)
      : SpecificFieldAttribute(false, acceptedType) {}
  // A null type becomes `Value` here, before anything can read it, so `AcceptedType` can
  // dereference without a check. Derived classes that pass null rely on this.
  SpecificFieldAttribute(bool readOnly, const std::type_info* acceptedType)
      : m_readOnly(readOnly), m_acceptedType(acceptedType ? acceptedType : &typeid(Value)) {}
  // Virtual because derived classes own strings: deleting one through a base pointer must run its
  // own destructor.
  virtual ~SpecificFieldAttribute() = default;

  bool ReadOnly() const { return m_readOnly; }
  void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
  const std::type_info& AcceptedType() const { return *m_acceptedType; }
  // Keeps the same rule as the constructor: null falls back to `Value` and is never stored. It
  // also replaces the type that a derived class chose.
  void SetAcceptedType(const std::type_info* type) {
    m_acceptedType = type ? type : &typeid(Value);
  }

 private:
  bool m_readOnly = false;
  // Never null and not owned. A `typeid` result lives until the program ends, so the pointer stays
  // valid when the attribute is copied.
  const std::type_info* m_acceptedType;
};

// An empty marker outside the `SpecificFieldAttribute` family: code that looks for the base class
// or calls `ReadOnly` will not meet it.
class ReadOnlyAttribute {};

/// An enumeration drawn as a mask of flags.
class MaskEnumAttribute : public SpecificFieldAttribute {
 public:
  // The accepted type is the 64-bit integer, not the enumeration's own type, so a comparison with
  // the enumeration's `type_info` fails.
  explicit MaskEnumAttribute(bool readOnly = false)
      : SpecificFieldAttribute(readOnly, &typeid(std::int64_t)) {}
};

/// A text drawn as a box of some height.
class TextBoxFieldAttribute : public SpecificFieldAttribute {
 public:
  static constexpr float kDefaultHeight = 70;

  TextBoxFieldAttribute() : TextBoxFieldAttribute(kDefaultHeight, false) {}
  explicit TextBoxFieldAttribute(float height) : TextBoxFieldAttribute(height, false) {}
  // Stands beside the `float` overload, so the argument's exact type decides: `70.0f` sets the
  // height and `true` the flag, while a plain `70` is ambiguous and does not compile.
  explicit TextBoxFieldAttribute(bool readOnly) : TextBoxFieldAttribute(kDefaultHeight, readOnly) {}
  TextBoxFieldAttribute(float height, bool readOnly)
      : SpecificFieldAttribute(readOnly, &typeid(std::string)), m_guiHeight(height) {}

  float GuiHeight() const { return m_guiHeight; }
  // Takes the height as it comes, with no range check; zero and negative values are stored too.
  void SetGuiHeight(float height) {
    if (height != m_guiHeight) m_guiHeight = height;
  }

 private:
  float m_guiHeight;
};

class ComponentFieldAttribute : public SpecificFieldAttribute {
 public:
  // `typeid(Object)` names that class alone. A derived component's `type_info` is not equal to it,
  // so a test for derived types needs more than a comparison.
  explicit ComponentFieldAttribute(bool readOnly = false)
      : SpecificFieldAttribute(readOnly, &typeid(Object)) {}
};

// Accepts the same type as the text box, so only the attribute's class tells the two apart.
class PasswordFieldAttribute : public SpecificFieldAttribute {
 public:
  explicit PasswordFieldAttribute(bool readOnly = false)
      : SpecificFieldAttribute(readOnly, &typeid(std::string)) {}
};

// Where a constructor leaves the draw option out, `ReadOnlyProperty` is used, not the first
// enumerator.
enum class CheckerFalseDrawOptionEnum { NormalProperty, ReadOnlyProperty, DontDrawProperty };
enum class DependenceOptionEnum { NormalDependence, InverseDependence };

/// A field drawn according to a flag of the same class: directly or inversely, and how while the
/// condition fails. After the flag's name come, each optional and in this order, the dependence,
/// the draw option and the read-only flag.
class DependentFieldAttribute : public SpecificFieldAttribute {
 public:
  // Passes a null accepted type, as do the other constructors that begin with the name, so the
  // field takes any `Value` until `SetAcceptedType` narrows it.
  explicit DependentFieldAttribute(std::string boolFieldName)
      : DependentFieldAttribute(false, nullptr, std::move(boolFieldName),
                                DependenceOptionEnum::NormalDependence,
                                CheckerFalseDrawOptionEnum::ReadOnlyProperty) {}
  DependentFieldAttribute(std::string name, DependenceOptionEnum dependence)
      : DependentFieldAttribute(false, nullptr, std::move(name), dependence,
                                CheckerFalseDrawOptionEnum::ReadOnlyProperty) {}
  DependentFieldAttribute(std::string name, CheckerFalseDrawOptionEnum draw)
      : DependentFieldAttribute(false, nullptr, std::move(name),
                                DependenceOptionEnum::NormalDependence, draw) {}
  // The third meaning of a second argument. Scoped enumerations do not convert to `bool`, so the
  // overloads cannot be mistaken for one another.
  DependentFieldAttribute(std::string name, bool readOnly)
      : DependentFieldAttribute(readOnly, nullptr, std::move(name),
                                DependenceOptionEnum::NormalDependence,
                                CheckerFalseDrawOptionEnum::ReadOnlyProperty) {}
  DependentFieldAttribute(std::string name, DependenceOptionEnum dependence,
                          CheckerFalseDrawOptionEnum draw)
      : DependentFieldAttribute(false, nullptr, std::move(name), dependence, draw) {}
  DependentFieldAttribute(std::string name, DependenceOptionEnum dependence, bool readOnly)
      : DependentFieldAttribute(readOnly, nullptr, std::move(name), dependence,
                                CheckerFalseDrawOptionEnum::ReadOnlyProperty) {}
  DependentFieldAttribute(std::string name, CheckerFalseDrawOptionEnum draw, bool readOnly)
      : DependentFieldAttribute(readOnly, nullptr, std::move(name),
                                DependenceOptionEnum::NormalDependence, draw) {}
  DependentFieldAttribute(std::string name, DependenceOptionEnum dependence,
                          CheckerFalseDrawOptionEnum draw, bool readOnly)
      : DependentFieldAttribute(readOnly, nullptr, std::move(name), dependence, draw) {}
  // Every other constructor ends here, the one place that sets the three members. Here the
  // read-only flag comes first, not last.
  DependentFieldAttribute(bool readOnly, const std::type_info* acceptedType, std::string name,
                          DependenceOptionEnum dependence, CheckerFalseDrawOptionEnum draw)
      : SpecificFieldAttribute(readOnly, acceptedType),
        m_dependentBoolFieldName(std::move(name)),
        m_checkerFalseDrawOption(draw),
        m_dependenceOption(dependence) {}

  const std::string& DependentBoolFieldName() const { return m_dependentBoolFieldName; }
  void SetDependentBoolFieldName(std::string name) {
    if (name != m_dependentBoolFieldName) m_dependentBoolFieldName = std::move(name);
  }
  CheckerFalseDrawOptionEnum CheckerFalseDrawOption() const { return m_checkerFalseDrawOption; }
  void SetCheckerFalseDrawOption(CheckerFalseDrawOptionEnum draw) {
    m_checkerFalseDrawOption = draw;
  }
  DependenceOptionEnum DependenceOption() const { return m_dependenceOption; }
  void SetDependenceOption(DependenceOptionEnum dependence) { m_dependenceOption = dependence; }

 private:
  // Kept as text and not checked against any class, so renaming the flag means changing this
  // string too.
  std::string m_dependentBoolFieldName;
  CheckerFalseDrawOptionEnum m_checkerFalseDrawOption;
  DependenceOptionEnum m_dependenceOption;
};

}  // namespace orlo
