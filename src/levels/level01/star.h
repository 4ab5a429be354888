#pragma once

#include <array>
#include <vector>

#include "levels/common/object_pool.h"

namespace orlo {

class Label;
class SpriteRenderer;

/// One of a star's three breathing layers.
class Level_01_StarShine : public Component {
 public:
  static void Describe(TypeBuilder<Level_01_StarShine>& type);

  Ref<SpriteRenderer> selfSprite;

  void SetScale(float val);
  /// Scales to and fro until it is hidden.
  void StartValueUpdate(float from, float to, float time);
  void Hide();
};

/// The number that a tapped star turns into. It shows and hides with all that is under its node.
class Level_01_StarNumber : public Component {
 public:
  static void Describe(TypeBuilder<Level_01_StarNumber>& type);

  static constexpr int kNone = -1;

  int Number() const { return number; }
  void SetNumber(int value);

  /// The size that the label had in its template.
  float FontSize();
  /// As a share of `FontSize`.
  void SetSize(float sizeK);
  /// Takes the colour that goes with that colour of the star.
  void SetColorId(int rndColor);

  /// Grows from nothing.
  void Show();
  void Hide();
  /// Shrinks the digits to half their size.
  void Minimaze(float time);

 private:
  void OnScaleUpdate(float val);

  Ref<Label> label_FontNumber;
  /// The picture behind the digits, which keeps to their size.
  Ref<Node> badge;
  std::vector<Color> starColorArr;
  int number = kNone;
  /// Negative until it has been read.
  float fontSize = -1;
};

/// A star in the sky. It breathes until its first tap, which bursts it and leaves its number.
class Level_01_Star : public ObjectPoolItemList {
 public:
  static void Describe(TypeBuilder<Level_01_Star>& type);

  Ref<Level_01_StarNumber> script_StarNumber;

  bool HasNumber() const { return script_StarNumber->Number() != Level_01_StarNumber::kNone; }

  /// Pops up after the delay, in a new size and colour.
  void Show(float delay);
  /// Takes `number` unless it has one, and says its own. Answers the next free number.
  int OnTouch(int number);
  /// Makes it whole again, for its next appearance.
  void ReserToDefault();

  void OnCreate() override;

 private:
  std::array<Level_01_StarShine*, 3> Layers() const;
  void OnSowStart();
  void StartAnimation();
  void DestroyStar();

  Ref<Level_01_StarShine> starSmall, starLarge, starShine;
  /// The burst; it must remove itself.
  Template<> prefab_Particles;
  std::vector<Color> starColorArr;
  /// The size of this appearance, and the share of it by which the layers breathe.
  float origScale = 0;
  float shineK = 0;
};

}  // namespace orlo
