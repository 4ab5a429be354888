// Draws a skeleton's animations as strips of frames, with the game's own skeletons and renderer.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/animation/skeleton.h"
#include "engine/base/data.h"
#include "engine/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/scene/node.h"

namespace orlo {
namespace {

constexpr float kSheetWidth = 1600;
constexpr float kGap = 8;
constexpr float kLineHeight = 18;
constexpr Color kBackdrop{0.27f, 0.26f, 0.45f, 1};

struct Request {
  std::string rig;
  std::string file;
  std::vector<std::string> animations;
  std::string skin;
  std::string content = ORLO_CONTENT_DIR;
  int frames = 8;
  int columns = 8;
};

/// A scene in which one unit is one pixel, filled from (0, 0) rightwards and down.
class Sheet {
 public:
  // Loads the rig first, because the texture's name comes from the rig's atlas.
  explicit Sheet(const Request& request)
      : request_(request),
        rig_(Rig::Load(request.rig)),
        texture_(Texture::Load(fmt::format("{}/{}@2x", Atlas::kFolder, rig_->atlas->name))) {}

  void AddAll() {
    for (const Animation& animation : rig_->animations) Add(animation.name);
  }

  /// The frames run from the first moment to the last; all share a scale and an origin.
  void Add(const std::string& name) {
    const int index = IndexOfName(rig_->animations, name);
    if (index == Rig::kNone) throw ContentError("there is no animation \"" + name + '"');
    const Animation& animation = rig_->animations[index];

    // Every frame is posed before any is placed, since the zoom depends on the bounds of them all.
    std::vector<Skeleton*> frames;
    Rect bounds;
    for (int frame = 0; frame < request_.frames; ++frame) {
      // Dividing by one less than the count puts the last frame at the very end: 8 frames of 1.4
      // seconds fall at 0, 0.2 and so on to 1.4. A count of 1 would divide by zero, hence the
      // lower limit of 2 in main.
      frames.push_back(&MakeFrame(name, animation.duration * frame / (request_.frames - 1)));
      bounds = bounds.Including(frames.back()->LocalBounds());
    }
    // With 8 columns a cell is (1600 - 8) / 8 = 199 wide, of which a frame may fill 191. Bounds
    // 382 wide are halved; smaller drawings are never enlarged.
    const float cellWidth = (kSheetWidth - kGap) / request_.columns;
    const float zoom = std::min(1.0f, (cellWidth - kGap) / bounds.width);

    std::string heading = name;
    for (const auto& [time, event] : animation.events) {
      heading += fmt::format("   [{} at {:.2f}]", event, time);
    }
    Write(heading, kGap);
    for (int frame = 0; frame < request_.frames; ++frame) {
      const int column = frame % request_.columns;
      // Each row first moves down by its own height and one text line. That line holds the heading
      // above the first row and the times of the previous row above later ones. From 0, a row 100
      // high puts its bottom at -118 and its top at -18.
      if (column == 0) bottom_ -= bounds.height * zoom + kLineHeight;
      const Vec2 corner(kGap + column * cellWidth, bottom_);
      frames[frame]->node().SetLocalScale(Vec3(zoom));
      // All frames subtract the same minimum, so movement within the animation stays visible.
      frames[frame]->node().SetXY(corner - bounds.Min() * zoom);
      Write(fmt::format("{:.2f}", frames[frame]->Current(0)->time), corner.x);
    }
    // Leaves room for the last row's times before the next heading.
    bottom_ -= kLineHeight + kGap;
  }

  Image Capture() const {
    // The height is whatever the strips have used, so this comes after the last Add.
    const Vec2 size(kSheetWidth, std::ceil(-bottom_));
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.node().SetPosition({size.x / 2, -size.y / 2, -100});
    // Half the height, with the centre half a page below 0, makes one unit one pixel and puts y =
    // 0 at the top edge.
    camera.orthographicSize = size.y / 2;
    camera.background = kBackdrop;
    return camera.Capture(size.x, size.y);
  }

 private:
  Skeleton& MakeFrame(const std::string& animation, float time) const {
    Skeleton& skeleton = Node::Create(animation).AddComponent<Skeleton>();
    skeleton.rig = rig_;
    skeleton.SetMainTexture(texture_);
    skeleton.UseSkin(request_.skin);
    skeleton.Play(0, animation);
    // Comes after Play, which puts the animation on track 0.
    skeleton.SetTrackTime(0, time);
    return skeleton;
  }

  /// On the line below all that is there so far.
  void Write(const std::string& text, float x) const {
    Label& label = Node::Create("Text").AddComponent<Label>();
    label.node().SetXY({x, bottom_ - kLineHeight / 2});
    label.text = text;
    label.fontSize = kLineHeight * 0.8f;
    label.align = TextAlign::Left;
  }

  // Not a copy, so the request must outlive the sheet.
  const Request& request_;
  std::shared_ptr<const Rig> rig_;
  TexturePtr texture_;
  // The y of the lowest row's base; it starts at 0 and falls as strips are added.
  float bottom_ = 0;
};

}  // namespace
}  // namespace orlo

int main(int argc, char** argv) try {
  orlo::Request request;
  CLI::App app("Draws a skeleton's animations as strips of frames.", "orlo-strip");
  app.add_option("skeleton", request.rig, "Its name, such as Orlo")->required();
  app.add_option("png", request.file, "The picture to write")->required();
  app.add_option("animations", request.animations, "By default all");
  app.add_option("--skin", request.skin, "By default the drawing itself");
  app.add_option("--frames", request.frames, "Of each animation")->check(CLI::Range(2, 240));
  app.add_option("--columns", request.columns, "Fewer give larger frames")
      ->check(CLI::Range(1, 32));
  app.add_option("--content-dir", request.content, "The baked content");
  CLI11_PARSE(app, argc, argv);

  orlo::Engine::Options options;
  options.contentFolders = {request.content};
  // Made before the sheet, whose constructor already loads content.
  const orlo::Engine engine(options);
  orlo::Sheet sheet(request);
  if (request.animations.empty()) sheet.AddAll();
  // Does nothing after AddAll, as the list is then empty; a name given twice is drawn twice.
  for (const std::string& name : request.animations) sheet.Add(name);
  if (!sheet.Capture().SavePng(request.file))
    throw std::runtime_error("cannot write " + request.file);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
