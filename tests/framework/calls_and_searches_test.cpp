/*
 * Checks the VeskUtils helpers that call methods by name, send messages, walk node trees, copy
 * components, find templates and draw random values. Listener registers methods by name and writes
 * what it hears into one static list, which shows which calls got through and in what order. The
 * fixture clears that list and loads the same small tree for each of its tests. The later tests
 * build their own Stage instead, because they need a second run on the same data folder, other
 * content or a fixed seed.
 */
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/scene/describe.h"
#include "framework/core/key_serializer.h"
#include "framework/core/vesk_utils.h"
#include "support/stage.h"
#include "support/temporary_folder.h"

namespace orlo {

/// Methods of every kind that data may call by name.
class Listener : public Component {
 public:
  // Twice is registered for two methods, so the name alone does not decide between them. Secret is
  // private, but its address can be taken here, inside the class, and from then on it can be
  // called by name.
  static void Describe(TypeBuilder<Listener>& type) {
    type.Field("note", &Listener::note)
        .Method("OnPress", &Listener::OnPress)
        .Method("OnClick", &Listener::OnClick)
        .Method("Secret", &Listener::Secret)
        .Method("Broken", &Listener::Broken)
        .Method("Twice", &Listener::TwiceWithNumber)
        .Method("Twice", &Listener::TwiceWithText)
        .Method("Sum", &Listener::Sum)
        .Method("Nothing", &Listener::Nothing);
  }

  void OnPress(bool pressed) { heard.push_back(fmt::format("{} press {}", node().name, pressed)); }
  void OnClick() { heard.push_back(node().name + " click"); }
  // Throws so that a test can see a failure inside the called method turned into a plain false.
  void Broken(int) { throw std::runtime_error("broken"); }
  void TwiceWithNumber(int) {}
  void TwiceWithText(std::string) {}
  static int Sum(int a, int b) { return a + b; }
  static void Nothing() {}

  // Shared by all instances, so the entries of different nodes stand in one order of arrival. It
  // outlives a test, which is why the fixture empties it.
  static inline std::vector<std::string> heard;
  int note = 0;

 private:
  void Secret() { heard.push_back("secret"); }
};

// Declares nothing of its own, so whatever is called on it must come from Listener.
class Echo : public Listener {};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class CallsAndSearches : public testing::Test {
 protected:
  CallsAndSearches() {
    // The types must be known before the scene below names them.
    Types::Add<Listener, Echo>();
    Listener::heard.clear();
    // B is inactive under an active root, while Off is an inactive root with a child; the searches
    // treat the two differently.
    stage.Load(R"([{"name": "Root", "Listener": {}, "children": [
                     {"name": "A", "Listener": {}, "children": [{"name": "A1", "Echo": {}}]},
                     {"name": "B", "active": false, "Listener": {}}]},
                   {"name": "Off", "active": false, "children": [{"name": "Inside"}]}])");
  }

  Listener& Get(std::string_view path) { return stage.Get<Listener>(path); }
  std::vector<std::string> Names(const std::vector<Node*>& nodes) {
    std::vector<std::string> names;
    for (const Node* node : nodes) names.push_back(node->name);
    return names;
  }

  Stage stage;
};

TEST_F(CallsAndSearches, AMethodIsCalledByNameOrTheCallAnswersFalse) {
  const Value yes[] = {true};
  // OnPress takes a bool, and a number is not converted to one. The same value fits the int of
  // Broken and of one Twice, so those two calls fail for other reasons: an exception and an
  // ambiguous name.
  const Value number[] = {1};
  EXPECT_TRUE(VeskUtils::CallFunction(&Get("Root"), "OnPress", yes));
  EXPECT_TRUE(VeskUtils::CallFunction(&Get("Root"), "Secret", {}));
  EXPECT_TRUE(VeskUtils::CallFunction(&Get("Root/A/A1"), "OnClick", {}));  // from the base
  EXPECT_FALSE(VeskUtils::CallFunction(&Get("Root"), "OnPress", number));  // does not fit
  EXPECT_FALSE(VeskUtils::CallFunction(&Get("Root"), "Broken", number));
  EXPECT_FALSE(VeskUtils::CallFunction(&Get("Root"), "Twice", number));
  EXPECT_FALSE(VeskUtils::CallFunction(&Get("Root"), "Missing", {}));
  EXPECT_FALSE(VeskUtils::CallFunction(nullptr, "OnClick", {}));
  EXPECT_FALSE(VeskUtils::CallFunction(&Get("Root"), "Nowhere", "OnClick", {}));
  // The three calls that answered true and no others, so a refused call does not run the method.
  EXPECT_THAT(Listener::heard, ElementsAre("Root press true", "secret", "A1 click"));

  const TypeInfo* listener = &Types::Of<Listener>();
  const Value two[] = {2, 3};
  EXPECT_EQ(VeskUtils::CallStaticFunctionWithReturn<int>("Listener", "Sum", two), 5);
  // One argument for two parameters: the call fails and the result is the type's default, 0.
  EXPECT_EQ(VeskUtils::CallStaticFunctionWithReturn<int>(listener, "Sum", number), 0);
  bool success = false;
  EXPECT_EQ(VeskUtils::TryCallStaticFunctionWithReturn<int>(listener, "Nothing", success, {}), 0);
  // The returned 0 looks the same as a failure, so only this flag tells that a method without a
  // result did run.
  EXPECT_TRUE(success);
  // The arguments fit, but Sum's int cannot be given back as a string, and that counts as failure.
  VeskUtils::TryCallStaticFunctionWithReturn<std::string>(listener, "Sum", success, two);
  EXPECT_FALSE(success);
  EXPECT_TRUE(VeskUtils::StaticFunctionExists(listener, "Sum"));
  EXPECT_FALSE(VeskUtils::StaticFunctionExists(listener, "OnClick"));
  // A name shared by two methods counts as not existing, in line with the refused call above.
  EXPECT_FALSE(VeskUtils::FunctionExists(listener, "Twice"));
  EXPECT_TRUE(VeskUtils::FunctionExists("Echo", "OnPress"));
  EXPECT_TRUE(VeskUtils::IsSameOrSubclass(&Types::Of<Echo>(), listener));
  EXPECT_FALSE(VeskUtils::IsSameOrSubclass(listener, &Types::Of<Echo>()));
  EXPECT_FALSE(VeskUtils::IsSameOrSubClassOrImplementInterface(listener, nullptr));
  EXPECT_GT(VeskUtils::GetAssemblyTypesDict(false).GetValueByKey("orlo").size(), 2u);
}

TEST_F(CallsAndSearches, MessagesReachEnabledComponentsOfActiveNodes) {
  const Value yes[] = {true};
  // The flag lets a message reach an inactive node; without it B stays silent.
  VeskUtils::SendMessage(&stage["Root/B"], "OnPress", false, yes);
  EXPECT_THAT(Listener::heard, IsEmpty());
  VeskUtils::SendMessage(&stage["Root/B"], "OnPress", true, yes);
  VeskUtils::SendMessage(&stage["Root/A"], "OnClick", false, yes);  // retried without arguments
  Get("Root/A").SetEnabled(false);
  // A is active, but its component was disabled just before, and that is enough to keep it from
  // hearing.
  VeskUtils::SendMessage(&stage["Root/A"], "OnClick", false, {});
  EXPECT_THAT(Listener::heard, ElementsAre("B press true", "A click"));

  Listener::heard.clear();
  Get("Root/A").SetEnabled(true);
  VeskUtils::BroadcastMessage(&stage["Root"], "OnClick", false, {});
  EXPECT_THAT(Listener::heard, ElementsAre("Root click", "A click", "A1 click"));
  Listener::heard.clear();
  VeskUtils::BroadcastAllSceneObjects("OnClick", true, {});
  // B comes before A1: the nodes are reached level by level, and the inactive one takes part
  // because of the flag.
  EXPECT_THAT(Listener::heard, ElementsAre("Root click", "A click", "B click", "A1 click"));
}

TEST_F(CallsAndSearches, HierarchiesAreWalkedDepthFirstOrLevelByLevel) {
  Node& root = stage["Root"];
  // Level by level with the root included, whereas the list filled below goes down each branch
  // first and leaves the root out.
  EXPECT_THAT(Names(VeskUtils::GetAllSceneObjectsInRoot(&root, true)),
              ElementsAre("Root", "A", "B", "A1"));
  std::vector<Node*> list;
  VeskUtils::GetAllSceneObjects(&root, list);
  EXPECT_THAT(Names(list), ElementsAre("A", "A1", "B"));
  const auto levels = VeskUtils::GetLevelTreeFromRoot(&root);
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_THAT(Names(levels[1]), ElementsAre("A", "B"));
  // A node without children gives an empty list here; it is not counted itself.
  EXPECT_THAT(VeskUtils::GetAllSceneObjectsInRoot(&stage["Root/A/A1"], false), IsEmpty());

  const std::vector<std::string> all = Names(VeskUtils::FindAllSceneObjects(true));
  EXPECT_THAT(all, testing::Contains("B"));
  // Even with inactive nodes asked for, an inactive root is not found, though the inactive B under
  // an active root is.
  EXPECT_THAT(all, testing::Not(testing::Contains("Off")));
  EXPECT_THAT(Names(VeskUtils::FindAllSceneObjects(false)), testing::Not(testing::Contains("B")));
  // A1 is a grandchild, so the search goes below the direct children.
  EXPECT_EQ(VeskUtils::GetChildrensWithName(&root, "A1").size(), 1u);
  EXPECT_TRUE(VeskUtils::FindAllSceneObjectsWithName("Root").size() == 1);

  EXPECT_EQ(VeskUtils::FindComponentIndex(&Get("Root")), 0);
  EXPECT_EQ(VeskUtils::GetComponentByIndex<Listener>(&root, 0), &Get("Root"));
  // An index past the end or below zero gives null rather than an error.
  EXPECT_EQ(VeskUtils::GetComponentByIndex<Listener>(&root, 1), nullptr);
  EXPECT_EQ(VeskUtils::GetComponentByIndex<Listener>(&root, -1), nullptr);
  EXPECT_EQ(VeskUtils::GetComponentedOfTypeInRoot<Listener>(&root, false).size(), 3u);
  // Root, A, B and A1, whose Echo counts as a Listener. Without the inactive B three remain.
  EXPECT_EQ(VeskUtils::FindAllComponentsOfType<Listener>(true).size(), 4u);
  EXPECT_EQ(VeskUtils::FindAllComponentsOfType<Listener>(false).size(), 3u);
  EXPECT_EQ(VeskUtils::GetComponentsInChildren<Listener>(&root).size(), 4u);
}

TEST_F(CallsAndSearches, ComponentsAreCopiedByTheirDescribedFields) {
  Get("Root").note = 7;
  Node& b = stage["Root/B"];
  // With both flags off, the copy is added beside the Listener that B already has.
  Listener* copy = VeskUtils::CopyComponent(&b, &Get("Root"), false, false);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(b.GetAll<Listener>().size(), 2u);
  EXPECT_EQ(copy->note, 7);
  Listener* pasted = VeskUtils::CopyComponent(&b, &Get("Root"), true, true);
  // With both flags on, the values go into B's first Listener and that one is returned, so no
  // third is made.
  EXPECT_EQ(pasted, b.GetAll<Listener>().front());
  EXPECT_EQ(VeskUtils::CopyComponent<Listener>(nullptr, &Get("Root"), true, true), nullptr);
}

TEST_F(CallsAndSearches, TemplatesAreToldApartFromTheScene) {
  stage.AddResource("Templates/Framework_Crate.json", R"({"name": "Crate", "tag": "wood",
                    "Listener": {}, "children": [{"name": "Lid", "Listener": {}}]})");
  // Names a component that no registered type provides, so the folder search below meets a
  // template it cannot build.
  stage.AddResource("Templates/Framework_Broken.json", R"({"name": "Broken", "Nope": {}})");
  const std::vector<Node*> found = VeskUtils::FindAllTemplatesAtFolder("Templates", "wood");
  EXPECT_THAT(Names(found), testing::Not(testing::Contains("Crate")));
  const Node& crate = LoadTemplate("Framework_Crate");
  EXPECT_THAT(VeskUtils::FindAllTemplates(), testing::Contains(&crate));
  EXPECT_TRUE(VeskUtils::IsTemplate(&crate, VeskUtils::TemplateSearchMethodEnum::Full));
  // The three methods must agree that a scene node is no template.
  for (const auto method :
       {VeskUtils::TemplateSearchMethodEnum::Quick, VeskUtils::TemplateSearchMethodEnum::AOS,
        VeskUtils::TemplateSearchMethodEnum::Full}) {
    EXPECT_FALSE(VeskUtils::IsTemplate(&stage["Root"], method));
  }
  // Every node of a loaded template, none of the scene, and each component once.
  Node* lid = const_cast<Node&>(crate).Find("Lid");
  ASSERT_NE(lid, nullptr);
  const std::vector<Node*> templates = VeskUtils::FindAllTemplates();
  EXPECT_THAT(templates, testing::Contains(lid));
  EXPECT_THAT(templates, testing::Not(testing::Contains(&stage["Root"])));
  const std::vector<Listener*> listeners = VeskUtils::FindAllResourcesComponentsOfType<Listener>();
  // Lid could be met both as a node of its own and as part of Crate, so the counts make sure
  // neither component is listed twice.
  EXPECT_EQ(std::ranges::count(listeners, crate.Get<Listener>()), 1);
  EXPECT_EQ(std::ranges::count(listeners, lid->Get<Listener>()), 1);
  Node* copy = VeskUtils::Instantiate(&crate, false);
  ASSERT_NE(copy, nullptr);
  // A copy made from a template belongs to the scene and no longer counts as one.
  EXPECT_FALSE(VeskUtils::IsTemplate(copy, VeskUtils::TemplateSearchMethodEnum::Quick));
}

TEST_F(CallsAndSearches, ATemplateNameIsFreeWhenNoTemplateOfTheFolderHasIt) {
  stage.AddResource("Templates/Framework_Crate.json", R"({"name": "Crate"})");
  stage.AddResource("Templates/Framework_Crate(1).json", R"({"name": "Crate"})");
  stage.AddResource("Templates/Blocks/Wood.json", R"({"name": "Wood"})");
  // The file name decides, not the name inside the JSON, which is "Crate" in both. The plain name
  // and (1) are taken, so (2) is the first free one.
  EXPECT_EQ(VeskUtils::GetPossibleTemplateNameInFolder("", "Framework_Crate"),
            "Framework_Crate(2)");
  EXPECT_EQ(VeskUtils::GetPossibleTemplateNameInFolder("", "Fresh"), "Fresh");
  EXPECT_EQ(VeskUtils::GetPossibleTemplateNameInFolder("Blocks", "Wood"), "Wood(1)");
  // The short folder name and the full path with a closing slash mean the same folder.
  EXPECT_EQ(VeskUtils::GetPossibleTemplateNameInFolder("Templates/Blocks/", "Wood"), "Wood(1)");
  // The name is taken only in the folder above, which does not matter here.
  EXPECT_EQ(VeskUtils::GetPossibleTemplateNameInFolder("Blocks", "Framework_Crate"),
            "Framework_Crate");
}

TEST_F(CallsAndSearches, RandomDrawsAndIdentifiers) {
  // For integers the upper bound is left out, so 3 is the only possible draw. The float range
  // below may be empty and then gives its one value.
  EXPECT_EQ(VeskUtils::RandomRange(3, 4), 3);
  EXPECT_EQ(VeskUtils::RandomRange(0.5f, 0.5f), 0.5f);
  const std::string two = VeskUtils::RandomString("ab", 2, 2);
  EXPECT_EQ(two.size(), 2u);
  EXPECT_EQ(two.find_first_not_of("ab"), std::string::npos);
  // Lengths below zero give an empty text, and so does an empty set of characters.
  EXPECT_EQ(VeskUtils::RandomString("ab", -3, -2), "");
  EXPECT_EQ(VeskUtils::RandomString("", 2, 5), "");
  EXPECT_EQ(VeskUtils::RandomString(6, 6).size(), 6u);
  EXPECT_EQ(VeskUtils::GenerateMd5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
  // A character outside ASCII is hashed as one question mark, although it takes two bytes in
  // UTF-8. Distinct texts can therefore share a hash.
  EXPECT_EQ(VeskUtils::GenerateMd5Hash("é"), VeskUtils::GenerateMd5Hash("?"));
}

TEST(RandomNumbers, TheDeviceKeepsItsIdentifierAcrossRuns) {
  // Declared outside the inner block so that the folder, and what the first stage stored in it, is
  // still there for the second stage.
  TemporaryFolder data;
  std::string first;
  {
    Stage stage({.dataFolder = data.path()});
    first = VeskUtils::GetTargetDeviceUID();
    EXPECT_TRUE(first.starts_with(Device::PlatformName() + "_")) << first;
    // The search starts one past the platform's name to skip the underscore; after it there may be
    // digits only.
    EXPECT_EQ(first.find_first_not_of("0123456789", Device::PlatformName().size() + 1),
              std::string::npos);
    EXPECT_EQ(VeskUtils::GetTargetDeviceUID(), first);
  }
  Stage later({.dataFolder = data.path()});
  EXPECT_EQ(VeskUtils::GetTargetDeviceUID(), first);
}

TEST(RandomNumbers, TheAppsNameIsMissingOnlyOnceItWasLookedFor) {
  TemporaryFolder data;
  {
    Stage stage({.dataFolder = data.path()});
    // Not allowed to read the store, it looks nowhere, and so marks nothing missing.
    EXPECT_EQ(VeskUtils::GetAppName(false), "");
    EXPECT_EQ(VeskUtils::GetAppName(true), "");
    KeySerializer::SetBaseString(VeskUtils::APP_NAME_KEY, "Orlo");
    // The failed look-up before the name was stored is remembered, so storing it now comes too
    // late for this run.
    EXPECT_EQ(VeskUtils::GetAppName(true), "");  // missing, for the rest of the run
  }
  Stage later({.dataFolder = data.path()});
  EXPECT_EQ(VeskUtils::GetAppName(false), "");
  EXPECT_EQ(VeskUtils::GetAppName(true), "Orlo");
  // A name already found is still not given to a caller who does not allow reading the store.
  EXPECT_EQ(VeskUtils::GetAppName(false), "");
  EXPECT_EQ(VeskUtils::GetAppName(true), "Orlo");
}

TEST(RandomNumbers, TheAppsIconFallsBackToItsOwnPicture) {
  {
    Stage stage;
    // No picture exists at this path, so the 256 pixel icon from the content folder is returned
    // instead.
    const TexturePtr icon = VeskUtils::GetAppIcon("Images/Nowhere");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Width(), 256);
    EXPECT_EQ(VeskUtils::GetAppIcon("Images/Bg/Test_Sky"), Texture::Load("Images/Bg/Test_Sky"));
  }
  // Where the content has no icon, it is not looked for again.
  TemporaryFolder empty;
  // With an empty content folder the fallback is missing too, and the answer is null.
  Stage bare({.contentFolder = empty.path()});
  EXPECT_EQ(VeskUtils::GetAppIcon("Images/Nowhere"), nullptr);
  EXPECT_EQ(VeskUtils::GetAppIcon(""), nullptr);
}

TEST(RandomNumbers, ASeedAndAScriptStillGiveTheSameDraws) {
  std::vector<int> first, second;
  for (std::vector<int>* draws : {&first, &second}) {
    // A new stage with the same seed for each pass; the first is gone before the second starts, so
    // the draws begin again from the same state.
    Stage stage({.seed = 9});
    // Whatever the running stage draws during this half second is part of the sequence and must
    // repeat as well.
    stage.Wait(0.5f);
    for (int i = 0; i < 5; ++i) draws->push_back(VeskUtils::RandomRange(0, 1000));
    draws->push_back(VeskUtils::GenerateUID());
  }
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace orlo
