/*
 * Links a kind of garbage to the picture that shows it, by building the picture's name from a word
 * for the form and one for the colour. Init stores the kind and then calls the virtual
 * SetGarbageImg, which puts a prefix before that name and sets the texture.
 */
#include "levels/level03/garbage.h"

#include <span>

#include "engine/scene/describe.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

// The enum's value is the index, so the words must keep the order of GARBAGE_FORM, and those below
// that of GARBAGE_COLOR.
constexpr std::string_view kFormWords[] = {"Circle", "Triangle", "Square", "Oval"};
constexpr std::string_view kColorWords[] = {"White", "Black", "Brown", "Green", "Yellow"};

std::string_view WordAt(std::span<const std::string_view> words, int index) {
  // NONE is -1 and COUNT is one past the last word, so both give "".
  return index >= 0 && index < std::ssize(words) ? words[index] : "";
}

}  // namespace

void Level_03_GarbageStruct::Describe(TypeBuilder<Level_03_GarbageStruct>& type) {
  type.Field("gForm", &Level_03_GarbageStruct::gForm)
      .Field("gColor", &Level_03_GarbageStruct::gColor);
}

std::string_view Level_03_GarbageType::GetGarbageFormStr(GARBAGE_FORM form) {
  return WordAt(kFormWords, static_cast<int>(form));
}

std::string_view Level_03_GarbageType::GetGarbageFormStr(GARBAGE_COLOR color) {
  return WordAt(kColorWords, static_cast<int>(color));
}

std::string Level_03_GarbageType::GetGarbageStr(Level_03_GarbageStruct kind) {
  // The underscore is added even when a word is empty.
  return std::string(GetGarbageFormStr(kind.gForm))
      .append("_")
      .append(GetGarbageFormStr(kind.gColor));
}

void Level_03_GarbageMain::Describe(TypeBuilder<Level_03_GarbageMain>& type) {
  type.Base<ObjectPoolItemList>()
      .Field("script_SpriteRender", &Level_03_GarbageMain::script_SpriteRender)
      .Field("gStruct", &Level_03_GarbageMain::gStruct);
}

void Level_03_GarbageMain::Init(Level_03_GarbageStruct kind) {
  gStruct = kind;
  // Comes after the assignment, since the name is built from gStruct.
  SetGarbageImg("");
}

Vec2 Level_03_GarbageMain::DirectionFrom(Vec2 point) const {
  // Normalizing a zero vector would divide by zero, so a point at or very near the centre is
  // answered with zero.
  return Near(point, Center()) ? Vec2(0) : glm::normalize(Center() - point);
}

void Level_03_GarbageMain::SetGarbageImg(std::string_view prefix) {
  script_SpriteRender->SetTextureByName(std::string(prefix) +
                                        Level_03_GarbageType::GetGarbageStr(gStruct));
  SpriteTexturesController::ChangeSpriteRenderTexture(script_SpriteRender->selfSprite);
}

}  // namespace orlo
