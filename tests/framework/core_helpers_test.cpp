/*
 * Pins down the small core helpers on literal inputs: lists, enum flags, strings, paths,
 * transforms, vectors, angles, time and images. Most calls are pure and run alone. Tests that
 * touch the scene, the data folder or the clock first build a Stage, whose Load makes nodes from
 * JSON and whose lookup by path returns them. The edge results for null, empty, duplicate or
 * boundary input are part of the expected behaviour, so changing a helper there breaks a test
 * here.
 */
#include <chrono>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "framework/core/angle_helper.h"
#include "framework/core/enum_helper.h"
#include "framework/core/image_utils.h"
#include "framework/core/list_helper.h"
#include "framework/core/string_helpers.h"
#include "framework/core/time_utils.h"
#include "framework/core/vector_helper.h"
#include "framework/core/vesk_utils.h"
#include "support/stage.h"

namespace orlo {

// The values are single bits that start at 4, so 12 is Move and Turn together and 1 is a bit that
// no member uses.
enum class Options { None = 0, Move = 4, Turn = 8 };
// Opts Options in to bitwise treatment. A specialisation must be declared before the first use
// that would instantiate the primary template, so it stands ahead of the tests.
template <>
struct IsFlagSet<Options> : std::true_type {};
// Has no IsFlagSet specialisation, so the helpers treat it as a list of exclusive values: setting
// replaces, and containing means being equal.
enum class Plain { First, Second, Third };

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// RemoveChecking takes out every equal item, not just the first, and its last argument decides
// whether nulls go as well.
TEST(ListHelper, RemovesLooselyEqualItemsAndNullsOnlyWhenAsked) {
  std::vector<Value> list{"a", Value(), "b", "a"};
  EXPECT_TRUE(ListHelper::RemoveChecking(list, Value("a"), true));
  EXPECT_THAT(list, ElementsAre(Value("b")));

  list = {"a", Value(), "b", "a"};
  EXPECT_TRUE(ListHelper::RemoveChecking(list, Value("a"), false));
  EXPECT_THAT(list, ElementsAre(Value(), Value("b")));

  // The result reports only whether the item was found: the null is removed here, yet the call
  // returns false because "c" was absent.
  list = {Value(), "b"};
  EXPECT_FALSE(ListHelper::RemoveChecking(list, Value("c"), true));
  EXPECT_THAT(list, ElementsAre(Value("b")));

  // Numbers compare by value across their types, so removing the double 1.0 takes out both the int
  // 1 and the 64-bit 1 and leaves 2.5.
  list = {Value(1), Value(2.5), Value(std::int64_t{1})};
  EXPECT_TRUE(ListHelper::RemoveChecking(list, Value(1.0), true));
  EXPECT_THAT(list, ElementsAre(Value(2.5)));
  EXPECT_EQ(ListHelper::ObjectIndex(&list, Value(2.5f)), 0);
  EXPECT_EQ(ListHelper::ObjectIndex(&list, Value(7)), -1);
  // The element type is spelled out because it cannot be deduced from nullptr.
  EXPECT_FALSE(ListHelper::RemoveChecking<Value>(nullptr, Value(1), true));
}

TEST(ListHelper, AddsNoNullsNorDuplicates) {
  std::vector<std::shared_ptr<int>> list;
  const auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
  EXPECT_TRUE(ListHelper::AddChecking(list, b));
  EXPECT_FALSE(ListHelper::AddChecking(list, b));
  EXPECT_FALSE(ListHelper::AddChecking(list, std::shared_ptr<int>()));
  // Merging appends in order and skips what is already there: a is added, b is present, the second
  // a is now a duplicate and the null is dropped, which gives b, a.
  ListHelper::MergeList(list, {a, b, a, nullptr});
  EXPECT_THAT(list, ElementsAre(b, a));

  std::vector<std::shared_ptr<int>> many{a, nullptr, b, std::make_shared<int>(3)};
  // Unmerging drops nulls along with the listed items, so four entries become two, and the order
  // of the rest is kept.
  ListHelper::UnmergeList(many, {b});
  ASSERT_EQ(many.size(), 2u);
  EXPECT_EQ(many[0], a);
  EXPECT_EQ(*many[1], 3);

  std::vector<Value> values{1, Value(), "x"};
  EXPECT_THAT(ListHelper::GetStringList(&values), ElementsAre("1", "NULL", "x"));
  EXPECT_TRUE(ListHelper::ContainsNull(&values));
  ListHelper::RemoveNulls(&values);
  EXPECT_THAT(values, ElementsAre(Value(1), Value("x")));
  EXPECT_EQ(ListHelper::GetLast(&values), Value("x"));
  // A null list is accepted: the first item is then a default Value, and a clone is an empty list.
  EXPECT_EQ(ListHelper::GetFirst<Value>(nullptr), Value());
  EXPECT_THAT(ListHelper::CloneList<int>(nullptr), IsEmpty());
}

// Both lists start equal, so they can differ only if the second shuffle does not repeat the first.
// Two independent even shuffles of eight items would agree once in 8! = 40320 times.
TEST(ListHelper, AShuffleKeepsTheItemsAndVariesTheirOrder) {
  Stage stage;
  std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> second = first;
  ListHelper::Shuffle(&first);
  ListHelper::Shuffle(&second);
  EXPECT_THAT(first, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_NE(first, second);
}

TEST(EnumHelper, FlagSetsCombineAndPlainEnumerationsReplace) {
  EXPECT_TRUE(EnumHelper::ContainsFlag(static_cast<Options>(12), Options::Move));
  // 12 has the bits 8 and 4 but not 1, so the masked value is 0.
  EXPECT_FALSE(EnumHelper::ContainsFlag(static_cast<Options>(12), static_cast<Options>(1)));
  EXPECT_EQ(EnumHelper::SetFlags(Options::Move, Options::Turn), static_cast<Options>(12));
  EXPECT_EQ(EnumHelper::ClearFlags(static_cast<Options>(12), Options::Turn), Options::Move);
  EXPECT_EQ(EnumHelper::SetFlags(Plain::First, Plain::Third, true), Plain::Third);
  // With false as the last argument the flag is not set, and the first value comes back unchanged.
  EXPECT_EQ(EnumHelper::SetFlags(Plain::First, Plain::Third, false), Plain::First);
  EXPECT_TRUE(EnumHelper::ContainsFlag(Plain::Second, Plain::Second));
  EXPECT_FALSE(EnumHelper::ContainsFlag(Plain::Second, Plain::Third));
  // The type decides before the numbers do: int is no enumeration, so even equal values give
  // false. Plain needs equality (5 and 5), while Options needs only the bit (12 & 4 = 4).
  EXPECT_FALSE(EnumHelper::ContainsLongFlag<int>(5, 5));
  EXPECT_TRUE(EnumHelper::ContainsLongFlag<Plain>(5, 5));
  EXPECT_TRUE(EnumHelper::ContainsLongFlag<Options>(12, 4));
  // With true the type must be a flag set as well as an enumeration; with false any enumeration
  // will do.
  EXPECT_TRUE(EnumHelper::CheckIfIsEnum<Options>(true));
  EXPECT_FALSE(EnumHelper::CheckIfIsEnum<Plain>(true));
  EXPECT_TRUE(EnumHelper::CheckIfIsEnum<Plain>(false));
  EXPECT_FALSE(EnumHelper::CheckIfIsEnum<int>(false));
}

TEST(StringHelpers, EditAndTestTexts) {
  EXPECT_EQ(StringHelper::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
  EXPECT_EQ(StringHelper::ReplaceLast("a-b-c", "-", "+"), "a-b+c");
  // An empty search text matches nothing and leaves the input as it was.
  EXPECT_EQ(StringHelper::ReplaceFirst("a-b-c", "", "+"), "a-b-c");
  // The scheme is matched in any letter case and anywhere in the text, not only at its start.
  EXPECT_TRUE(StringHelper::IsUrl("see HTTPS://orlo.example"));
  EXPECT_FALSE(StringHelper::IsUrl("ftp://orlo.example"));
  EXPECT_FALSE(StringHelper::IsUrl(""));
  EXPECT_TRUE(_String::IsNullOrWhiteSpace("\t"));
  // The no-break space U+00A0 counts as white space too.
  EXPECT_TRUE(_String::IsNullOrWhiteSpace("\u00a0 "));
  // Unlike IsNullOrWhiteSpace, this check does not take a tab for blank; spaces alone do pass.
  EXPECT_FALSE(_String::IsNullOrEmptyOrWhiteSpace("\t"));
  EXPECT_TRUE(_String::IsNullOrEmptyOrWhiteSpace("  "));
  EXPECT_EQ(_String::RemoveLastWord("one two three"), "one two");
  EXPECT_EQ(_String::RemoveLastWord("one"), "one");
  // The cut is made at the last space, so a trailing space loses only itself, and a text without
  // spaces stays whole.
  EXPECT_EQ(_String::RemoveLastWord("one "), "one");
  EXPECT_TRUE(RegexUtils::IsValidEmail("first.last@mail.example.com"));
  // A bracketed IPv4 address may stand in for the domain; otherwise the domain needs a dot, and a
  // five-letter ending is refused.
  EXPECT_TRUE(RegexUtils::IsValidEmail("kid@[10.0.0.1]"));
  EXPECT_FALSE(RegexUtils::IsValidEmail("kid@localhost"));
  EXPECT_FALSE(RegexUtils::IsValidEmail("kid@mail.abcde"));
}

TEST(Paths, AreCorrectedJoinedAndSplit) {
  // Each run of slashes, of either kind or mixed, becomes a single forward slash.
  EXPECT_EQ(VeskUtils::PathCorrection("a\\\\b//c\\/d"), "a/b/c/d");
  EXPECT_EQ(VeskUtils::PathCorrection(""), "");
  EXPECT_EQ(VeskUtils::PathCombine("saves", "/keySer.sav"), "saves/keySer.sav");
  EXPECT_EQ(VeskUtils::PathCombine("saves/", "keySer.sav"), "saves/keySer.sav");
  // With an empty folder the file part is returned untouched, so its leading slash survives;
  // otherwise exactly one slash joins the two.
  EXPECT_EQ(VeskUtils::PathCombine("", "/keySer.sav"), "/keySer.sav");
  EXPECT_EQ(VeskUtils::PathUncombine("/data/orlo/keySer.sav", "/data/orlo"), "keySer.sav");
  // The last argument keeps or drops the folder's own name in the result. A folder that is not in
  // the path gives an empty text, and slashes around the folder's name are ignored.
  EXPECT_EQ(VeskUtils::GetSubPathInsideFolder("a/b/c/d.txt", "b", true), "b/c/d.txt");
  EXPECT_EQ(VeskUtils::GetSubPathInsideFolder("a/b/c/d.txt", "b", false), "c/d.txt");
  EXPECT_EQ(VeskUtils::GetSubPathInsideFolder("a/b/c/d.txt", "music", true), "");
  EXPECT_EQ(VeskUtils::GetSubPathInsideFolder("/x/Data/y", "/Data/", false), "y");
  EXPECT_EQ(VeskUtils::GetSubPathInsideFolder("/x/Data/y", "/Data/", true), "Data/y");
}

TEST(Paths, AFileNameAndItsExtensionSplitAtTheLastDotOfTheLastPiece) {
  struct Case {
    std::string_view path, name, nameWithExtension, extension;
  };
  // The rows cover several dots, a dot in a folder name, a backslash as separator, a path that
  // ends in a slash, and a name without a dot.
  for (const Case& each : std::initializer_list<Case>{
           {"saves/keySer.sav", "keySer", "keySer.sav", "sav"},
           {"photo.2024.png", "photo.2024", "photo.2024.png", "png"},
           {"v1.2\\notes", "notes", "notes", ""},
           {"folder.d/archive.tar.gz", "archive.tar", "archive.tar.gz", "gz"},
           {"saves/", "", "", ""},
           {"plain", "plain", "plain", ""}}) {
    SCOPED_TRACE(each.path);
    EXPECT_EQ(VeskUtils::GetFileName(each.path, false), each.name);
    EXPECT_EQ(VeskUtils::GetFileName(each.path, true), each.nameWithExtension);
    EXPECT_EQ(VeskUtils::GetFileExtension(each.path), each.extension);
  }
}

TEST(Paths, FilesAreFoundByWildcardsAndFoldersMadeOnRequest) {
  Stage stage;
  // The folders must exist before the stream below opens, because std::ofstream creates a file but
  // not its directories.
  const std::string file = VeskUtils::GetCompleteDataPath("saves/deep", "keySer.sav", true, true);
  EXPECT_EQ(VeskUtils::PathUncombine(file, VeskUtils::GetCurrentDataPath()),
            "saves/deep/keySer.sav");
  // The temporary stream is closed at the end of this statement, so the file is on disk before the
  // searches run.
  std::ofstream(file) << "x";
  const std::string data = VeskUtils::GetCurrentDataPath();
  // The search starts at the data root and descends into saves/deep. The star stands for "Ser" and
  // the question mark for the single "a".
  EXPECT_THAT(VeskUtils::SearchFiles(data, "key*.s?v"), ElementsAre(file));
  EXPECT_EQ(VeskUtils::SearchFile(data, "keySer.sav"), file);
  EXPECT_THAT(VeskUtils::SearchFiles(data, "*.txt"), IsEmpty());
  EXPECT_THAT(VeskUtils::SearchFiles(data + "/missing", "*"), IsEmpty());
}

TEST(Transforms, ScalesAndAnglesFollowTheParents) {
  Stage stage;
  stage.Load(R"([{"name": "Parent", "scale": [2, 0, 4], "rotation": [0, 0, 180],
                  "children": [{"name": "Child", "rotation": [0, 0, 270],
                                "children": [{"name": "Grandchild"}]}]},
                 {"name": "Above", "position": [0, 100]}, {"name": "Right", "position": [100, 0]},
                 {"name": "Pointer"}])");
  Node& child = stage["Parent/Child"];
  // The local scale is the wanted scale divided by the parent's: 1/2 and 1/4. The parent's y scale
  // is 0, and that axis yields 0 instead of a division by zero.
  VeskUtils::SetLossyScale(&child, Vec3(1));
  EXPECT_EQ(child.LocalScale(), Vec3(0.5f, 0, 0.25f));
  // Angles are summed up the parents without wrapping: 180 + 270 = 450. Setting reverses this, so
  // 200 - 180 = 20 becomes the local angle.
  EXPECT_EQ(VeskUtils::GetWorldEulerAngle(&child).z, 450);
  VeskUtils::SetWorldEulerAngle(&child, {0, 0, 200});
  EXPECT_FLOAT_EQ(child.LocalAngles().z, 20);

  // The node's negative x axis is turned to the target: the direction plus 180, so 90 + 180 = 270
  // for a target above and 0 + 180 = 180 for one to the right.
  VeskUtils::LookAt2DCoords(&stage["Pointer"], &stage["Above"], 0);
  EXPECT_NEAR(stage["Pointer"].Angle(), 270, 0.01f);  // -90
  VeskUtils::LookAt2DCoords(&stage["Pointer"], &stage["Right"], 0);
  EXPECT_NEAR(stage["Pointer"].Angle(), 180, 0.01f);

  EXPECT_TRUE(VeskUtils::IsChildObject(&stage["Parent"], &stage["Parent/Child/Grandchild"], false));
  EXPECT_FALSE(VeskUtils::IsChildObject(&child, &child, false));
  EXPECT_TRUE(VeskUtils::IsChildObject(&child, &child, true));
  EXPECT_FALSE(VeskUtils::IsChildObject(&child, &stage["Parent"], true));
  // Inactive nodes are not looked at.
  stage["Parent/Child/Grandchild"].SetActive(false);
  EXPECT_FALSE(
      VeskUtils::IsChildObject(&stage["Parent"], &stage["Parent/Child/Grandchild"], false));
  // Switched on again first, so that the next result depends on the inactive middle node alone.
  stage["Parent/Child/Grandchild"].SetActive(true);
  child.SetActive(false);
  EXPECT_FALSE(
      VeskUtils::IsChildObject(&stage["Parent"], &stage["Parent/Child/Grandchild"], false));
  EXPECT_TRUE(VeskUtils::IsChildObject(&child, &child, true));
}

TEST(Transforms, ScreenTestsAskTheCameraOfTheLayer) {
  Stage stage;
  stage.Load(R"([{"name": "Hidden", "layer": 5}, {"name": "Bare"},
                 {"name": "Far", "position": [2000, 0],
                  "children": [{"name": "Edge", "position": [-1400, 0],
                                "SpriteRenderer": {"sprite": "White", "sortingOrder": 3}}]}])");
  // Mask 1 draws layer 0 only. Hidden is on layer 5, so no camera shows it and it counts as out of
  // the screen.
  Camera::Main()->cullingMask = 1;
  EXPECT_TRUE(VeskUtils::IsOutOfScreen(&stage["Hidden"], false, true));
  EXPECT_FALSE(VeskUtils::IsOutOfScreen(&stage["Bare"], true, false));
  EXPECT_FALSE(VeskUtils::IsAnyPartOutOfScreen(&stage["Bare"], true));
  // With true the node's own position is tested, x = 2000. With false its renderers are, and the
  // child's sprite stands at 2000 - 1400 = 600.
  EXPECT_TRUE(VeskUtils::IsOutOfScreen(&stage["Far"], true, true));
  EXPECT_FALSE(VeskUtils::IsOutOfScreen(&stage["Far"], false, true));  // its sprite shows
  // One above the highest sorting order found below the node, 3 + 1; without renderers the result
  // is 0.
  EXPECT_EQ(VeskUtils::CalculateRendererNextDepth(&stage["Far"]), 4);
  EXPECT_EQ(VeskUtils::CalculateRendererNextDepth(&stage["Bare"]), 0);
}

TEST(VectorHelper, TurnsAndCrossings) {
  // Sines and cosines of right angles are not exact in floating point, so the turned vectors are
  // compared with a tolerance.
  const auto near = [](Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-5f; };
  EXPECT_TRUE(near(VectorHelper::RotateZ({1, 0, 0}, 90), {0, 1, 0}));
  EXPECT_TRUE(near(Vec3(VectorHelper::GetDistanceVectorWithRotationZ(2, 180), 0), {-2, 0, 0}));
  // The offset from the pivot, (1, 0), turns to (0, 1) and is added back to (1, 1), giving (1, 2).
  EXPECT_TRUE(
      near(VectorHelper::RotatePointAroundPivot({2, 1, 0}, {1, 1, 0}, {0, 0, 90}), {1, 2, 0}));
  // Equal points have no direction; the result is zero, not the NaN that normalising a zero vector
  // would give.
  EXPECT_EQ(VectorHelper::Direction({1, 1, 1}, {1, 1, 1}), Vec3(0));

  Vec2 at;
  EXPECT_TRUE(VectorHelper::LineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, at));
  EXPECT_EQ(at, Vec2(1, 1));
  // Parallel segments never cross, while segments that merely touch at an end do count as
  // crossing.
  EXPECT_FALSE(VectorHelper::LineIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}, at));
  EXPECT_TRUE(VectorHelper::LineIntersection({0, 0}, {1, 1}, {1, 1}, {2, 0}, at));
  EXPECT_EQ(at, Vec2(1, 1));
}

TEST(AngleHelper, SimplifiesSnapsAndTellsQuadrants) {
  EXPECT_EQ(AngleHelper::GetSimplifiedAngle(-30), 330);
  EXPECT_EQ(AngleHelper::GetSimplifiedAngle(720), 0);
  EXPECT_EQ(AngleHelper::ConvertToAngleMultipleOf(100, 45), 90);
  EXPECT_EQ(AngleHelper::ConvertToAngleMultipleOf(90, 45), 90);
  EXPECT_EQ(AngleHelper::ConvertToAngleMultipleOf(100, 0), 100);
  // The angle is wrapped first and then rounded to the nearest multiple: 400 becomes 40, and 40 /
  // 50 = 0.8 rounds to 1, giving 50. A step of 0 leaves the angle as it is.
  EXPECT_EQ(AngleHelper::ConvertToAngleMultipleOf(400, 50), 50);
  EXPECT_EQ(AngleHelper::ConvertToAngleMultipleOf(-270, 90), 90);
  EXPECT_TRUE(AngleHelper::AngleIsMultipleOf(90, 45));
  EXPECT_FALSE(AngleHelper::IsQuadrantIntersection(450));
  EXPECT_TRUE(AngleHelper::IsQuadrantIntersection(180.5f));
  EXPECT_EQ(AngleHelper::GetAngleInFirstQuadrant(100), 10);
  EXPECT_EQ(AngleHelper::GetAngleInFirstQuadrant(90), 90);
  EXPECT_EQ(AngleHelper::GetAngleInFirstQuadrant(180), 0);
  EXPECT_EQ(AngleHelper::GetAngleInFirstQuadrant(-100), -10);
  EXPECT_EQ(AngleHelper::GetAngleQuadrant(-10), QuadrantEnum::Fourth_270To360);

  Stage stage;
  stage.Load(R"([{"name": "Middle"}, {"name": "UpperLeft", "position": [-100, 100]}])");
  // The node at the origin lies on both dividing lines and is counted with the lower left.
  EXPECT_EQ(AngleHelper::GetQuadrantInScreen(&stage["Middle"]), QuadrantEnum::Third_180To270);
  EXPECT_EQ(AngleHelper::GetQuadrantInScreen(&stage["UpperLeft"]), QuadrantEnum::Second_90To180);
  EXPECT_EQ(AngleHelper::GetQuadrantInScreen(nullptr), QuadrantEnum::First_0To90);
}

TEST(TimeUtils, TheDateRunsWithTheClockFromLaunch) {
  Stage stage;
  stage.Wait(2);
  // Asked first after two seconds, it must not run two seconds ahead.
  EXPECT_EQ(TimeUtils::GetSystemTimeNow(), Clock::Now());
  const TimeUtils::DateTime first = TimeUtils::GetTimeNow();
  // Exact equality holds between separate reads because the clock stands still until the stage
  // advances it.
  EXPECT_EQ(first, Clock::Now());
  stage.Wait(1);
  EXPECT_EQ(TimeUtils::GetTimeNow() - first, std::chrono::seconds(1));
  EXPECT_EQ(TimeUtils::GetSystemTimeNow(), Clock::Now());
}

TEST(ImageUtils, ClampsATexturesSidesAndNeverToNothing) {
  struct Case {
    glm::ivec2 size;
    int min, max;
    bool resized;
    glm::ivec2 result;
  };
  // Both sides scale by one factor: 4096 by 1024 is halved, and 2 by 100 is doubled to reach the
  // minimum of 4. For 8192 by 2 the factor 1/4 would leave half a pixel, so that side is held at
  // 1.
  for (const Case& each : std::initializer_list<Case>{{{4096, 1024}, 0, 2048, true, {2048, 512}},
                                                      {{1, 1}, 4, 2048, true, {4, 4}},
                                                      {{512, 512}, 2, 2048, false, {512, 512}},
                                                      {{8192, 2}, 0, 2048, true, {2048, 1}},
                                                      {{2, 100}, 4, 2048, true, {4, 200}}}) {
    // ClampSize resizes the texture in place, so each row needs a fresh one.
    const TexturePtr texture = Texture::FromImage(Image(each.size.x, each.size.y));
    EXPECT_EQ(ImageUtils::ClampSize(texture.get(), each.min, each.max), each.resized);
    EXPECT_EQ(glm::ivec2(texture->Width(), texture->Height()), each.result);
  }
  EXPECT_FALSE(ImageUtils::ClampSize(nullptr, 0, 2048));
}

}  // namespace
}  // namespace orlo
