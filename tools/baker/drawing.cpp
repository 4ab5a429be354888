/*
 * Turns SVG text into trimmed bitmaps with their place, pivot and rigging attributes. A Drawing
 * parses the text with pugixml, finds and checks the parts, and reads their attributes; it then
 * writes the edited document out again for librsvg, which paints each part by its id. Every part
 * is rendered in the full viewBox and trimmed afterwards, so the cutouts of one drawing share its
 * coordinates. Edits to the document must come before MakePainter, since the painter sees only the
 * text saved there.
 */
#include "baker/drawing.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

namespace orlo::baker {
namespace {

/// Transparent 1x pixels left around the ink, so that a turned picture's edge is smooth.
constexpr int kTrimMargin = 1;

/// The ink of an @2x bitmap with its margin, in whole 1x pixels.
PixelRect TrimRect(const Bitmap& bitmap) {
  const PixelRect ink = bitmap.InkBounds();
  const auto before = [](int edge) {
    return std::max(0, edge / kDensity - kTrimMargin) * kDensity;
  };
  const auto after = [](int edge, int limit) {
    return std::min(limit, ((edge + kDensity - 1) / kDensity + kTrimMargin) * kDensity);
  };
  const int left = before(ink.x), top = before(ink.y);
  return {left, top, after(ink.x + ink.width, bitmap.width()) - left,
          after(ink.y + ink.height, bitmap.height()) - top};
}

void SetAttribute(pugi::xml_node node, const char* name, const char* value) {
  // Removing first avoids a second attribute of the same name; it does nothing if there is none.
  node.remove_attribute(name);
  node.append_attribute(name) = value;
}

/// One SVG text: pugixml reads our own attributes, librsvg paints.
class Drawing {
 public:
  Drawing(const Path& file, const std::string& svg) : file_(file), svg_(svg) {
    const pugi::xml_parse_result parsed = document_.load_string(svg.c_str());
    if (!parsed) throw BakeError(file, LineAt(parsed.offset), parsed.description());
    const std::vector<double> box = Numbers(root(), "viewBox", 4);
    if (box.empty() || box[2] <= 0 || box[3] <= 0) Fail(root(), "needs a viewBox with a size");
    viewBox_ = {box[0], box[1], box[2], box[3]};
  }

  std::vector<Cutout> Cut(const std::string& name) {
    std::vector<pugi::xml_node> elements = FindParts();
    // A drawing without parts is treated as one picture, with the root element standing for it.
    if (elements.empty()) elements.push_back(root());

    std::vector<Cutout> cutouts;
    for (pugi::xml_node element : elements) {
      // `hidden` is read from the display attribute, so Describe has to come before its removal.
      // The removal in turn has to come before MakePainter, or hidden parts would render blank.
      cutouts.push_back(Describe(element, name));
      element.remove_attribute("display");
    }
    const Painter painter = MakePainter();
    for (size_t i = 0; i < elements.size(); ++i) Fill(cutouts[i], painter, elements[i]);
    return cutouts;
  }

  // The display attributes are left alone here, so hidden parts stay out of the picture.
  Bitmap RenderWhole() { return Render(MakePainter(), root()); }

  std::vector<std::string> RegionNames(const std::string& name) const {
    std::vector<pugi::xml_node> elements = FindParts();
    if (elements.empty()) elements.push_back(root());
    std::vector<std::string> names;
    for (pugi::xml_node element : elements) names.push_back(RegionName(element, name));
    return names;
  }

 private:
  using Painter = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

  pugi::xml_node root() const { return document_.document_element(); }

  int LineAt(ptrdiff_t offset) const {
    return 1 + std::count(svg_.begin(),
                          svg_.begin() + std::clamp<ptrdiff_t>(offset, 0, svg_.size()), '\n');
  }

  [[noreturn]] void Fail(pugi::xml_node element, std::string_view message) const {
    const std::string id = element.attribute("id").value();
    throw BakeError(
        file_, LineAt(element.offset_debug()),
        fmt::format("<{}{}> {}", element.name(), id.empty() ? "" : " id=\"" + id + '"', message));
  }

  [[noreturn]] void Fail(GError* error) const {
    // The message belongs to the error, so it is copied before that is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw BakeError(file_, message);
  }

  /// Exactly `count` numbers, or none if the attribute is absent.
  std::vector<double> Numbers(pugi::xml_node element, const char* attribute, size_t count) const {
    if (!element.attribute(attribute)) return {};
    std::string text = element.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> numbers;
    for (double number; in >> number;) numbers.push_back(number);
    // Reading stops at the first thing that is not a number; unless that is the end of the text,
    // the value is refused. So "10, 20" passes as two numbers and "10 20px" does not.
    if (numbers.size() != count || !in.eof()) {
      Fail(element, fmt::format("needs {} number(s) in {}", count, attribute));
    }
    return numbers;
  }

  std::vector<pugi::xml_node> FindParts() const {
    // The added spaces make this match whole class words: "arm part" counts, "partner" does not.
    // The root element is not searched itself.
    pugi::xpath_node_set found =
        root().select_nodes(".//*[contains(concat(' ', @class, ' '), ' part ')]");
    // Document order is the drawing order, and the nesting check below relies on it too.
    found.sort();
    std::vector<pugi::xml_node> parts;
    std::multiset<std::string_view> ids;
    for (const pugi::xpath_node& id : root().select_nodes(".//@id")) {
      ids.insert(id.attribute().value());
    }
    for (const pugi::xpath_node& each : found) {
      const pugi::xml_node part = each.node();
      // The painter finds a part by its id alone, so the id must be unique among all elements, not
      // just among parts.
      const size_t namesakes = ids.count(part.attribute("id").value());
      if (namesakes == 0) Fail(part, "is a part without an id");
      if (namesakes > 1) Fail(part, "shares its id with another element");
      for (pugi::xml_node above = part.parent(); above && !parts.empty(); above = above.parent()) {
        // Comparing with the last part is enough: in document order, everything between an outer
        // part and one inside it is inside it too, and would have failed already.
        if (above == parts.back()) Fail(part, "lies inside another part");
      }
      parts.push_back(part);
    }
    return parts;
  }

  Cutout Describe(pugi::xml_node element, const std::string& name) const {
    Cutout cutout;
    cutout.drawing = name;
    cutout.name = RegionName(element, name);
    if (element != root()) cutout.part = element.attribute("id").value();
    cutout.bone = element.attribute("data-bone").value();
    cutout.slot = element.attribute("data-slot").value();
    cutout.hidden = std::string_view(element.attribute("display").value()) == "none";
    const std::string_view blend = element.attribute("data-blend").as_string("normal");
    cutout.additive = blend == "additive";
    if (!cutout.additive && blend != "normal") Fail(element, "has an unknown data-blend");
    return cutout;
  }

  std::string RegionName(pugi::xml_node element, const std::string& name) const {
    if (element == root()) return name;
    const std::string part = element.attribute("id").value();
    // Without a data-name, part "arm" of drawing "hero" is called "hero/arm"; a data-name replaces
    // the whole of that, not just the part.
    return element.attribute("data-name").as_string((name + '/' + part).c_str());
  }

  /// Adds what only rendering can tell.
  void Fill(Cutout& cutout, const Painter& painter, pugi::xml_node element) const {
    const Bitmap whole = Render(painter, element);
    const PixelRect trim = TrimRect(whole);
    cutout.pixels = whole.Cropped(trim);
    // A part with content must leave some ink, while an element without children may be blank, and
    // so may a whole picture.
    if (element.first_child() && cutout.pixels.InkBounds().width == 0 && element != root()) {
      Fail(element, "draws nothing inside the viewBox");
    }

    // Units per @2x pixel, taken from the real bitmap size so that rounding up in Render does not
    // shift anything. A viewBox 100 wide on 200 pixels gives 0.5, so a trim of 20 pixels is 10
    // units.
    const double unitsX = viewBox_.width / whole.width(), unitsY = viewBox_.height / whole.height();
    cutout.ink = {viewBox_.x + trim.x * unitsX, viewBox_.y + trim.y * unitsY, trim.width * unitsX,
                  trim.height * unitsY};
    // A whole picture keeps its viewBox as frame, so its transparent edges still count; a part is
    // only as large as its trimmed ink.
    const Box& frame = cutout.frame = element == root() ? viewBox_ : cutout.ink;
    const std::vector<double> pivot = Numbers(element, "data-pivot", 2);
    // A given pivot is in viewBox coordinates, like the frame, and may lie outside it. The default
    // is the frame's centre.
    cutout.pivot = pivot.empty() ? Point{frame.x + frame.width / 2, frame.y + frame.height / 2}
                                 : Point{pivot[0], pivot[1]};
  }

  /// 1x pixels a unit.
  double Resolution(pugi::xml_node element) const {
    const std::vector<double> given = Numbers(element, "data-resolution", 1);
    // A part falls back on the root's value, and the root on 1.
    if (given.empty()) return element == root() ? 1 : Resolution(root());
    if (given[0] <= 0) Fail(element, "needs a data-resolution above 0");
    return given[0];
  }

  Painter MakePainter() {
    // The viewBox then fills whatever pixels it is given, to the very edge.
    SetAttribute(root(), "width", "100%");
    SetAttribute(root(), "height", "100%");
    // Rounding to whole pixels can change the proportions slightly; the two axes may then scale
    // apart instead of leaving a strip empty.
    SetAttribute(root(), "preserveAspectRatio", "none");
    std::ostringstream out;
    document_.save(out, "", pugi::format_raw);
    const std::string text = std::move(out).str();

    GError* error = nullptr;
    Painter painter(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                              text.size(), &error),
                    g_object_unref);
    if (!painter) Fail(error);
    return painter;
  }

  /// The viewBox with nothing in it but `element`.
  Bitmap Render(const Painter& painter, pugi::xml_node element) const {
    const double resolution = Resolution(element);
    const auto pixels = [&](double units) {
      // Checked before the conversion to int and before any pixels are allocated. Trimming comes
      // later, so up to twice a page's side is let through.
      if (units * resolution > 2 * kMaxPictureSide) Fail(element, "is too large to render");
      // Rounding up comes before doubling, which keeps the sides even: 100.2 units at resolution 1
      // give 101 * 2 = 202 pixels.
      return static_cast<int>(std::ceil(units * resolution)) * kDensity;
    };
    Bitmap bitmap(pixels(viewBox_.width), pixels(viewBox_.height));
    const RsvgRectangle viewport{0, 0, double(bitmap.width()), double(bitmap.height())};
    const std::string id = std::string("#") + element.attribute("id").value();
    GError* error = nullptr;
    // A layer is painted where it sits in the whole drawing, not moved to the corner. A null id
    // paints everything.
    if (!rsvg_handle_render_layer(painter.get(), bitmap.AsCanvas().get(),
                                  element == root() ? nullptr : id.c_str(), &viewport, &error)) {
      Fail(error);
    }
    return bitmap;
  }

  // Both are references to the caller's objects, so a Drawing must not outlive the call that it is
  // made for.
  const Path& file_;
  const std::string& svg_;
  pugi::xml_document document_;
  Box viewBox_;
};

}  // namespace

std::vector<Cutout> CutDrawing(const Path& file, const std::string& svg, const std::string& name) {
  return Drawing(file, svg).Cut(name);
}

std::vector<std::string> RegionNames(const Path& file, const std::string& svg,
                                     const std::string& name) {
  return Drawing(file, svg).RegionNames(name);
}

// The text from ReadFile is a temporary that lasts until the end of this statement, just long
// enough for the rendering.
Bitmap RenderDrawing(const Path& file) { return Drawing(file, ReadFile(file)).RenderWhole(); }

}  // namespace orlo::baker
