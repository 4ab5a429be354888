/*
 * Checks the comparison helper, the pair, the list and the dictionary. Two kinds of equality meet
 * here: the helper and the lookups built on it match numbers across kinds, while the typed calls
 * use an item's own equality. The dictionary is a list of shared pairs, so it keeps an order and
 * can hold repeated keys and empty entries. Two mirror lists of keys and values stand for it in a
 * scene, and the last test takes it through loading and instantiation.
 */
#include <gmock/gmock.h>

#include "framework/core/aot_dictionary.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;

/// Notes what its hooks are told, and what the list holds when they are.
struct Watched : AOTList<std::string> {
  std::vector<std::string> added, removed;
  std::vector<int> countWhenRemoved;

  void OnAdd(const std::string& item) override { added.push_back(item); }
  void OnRemove(const std::string& item) override {
    removed.push_back(item);
    // Read inside the hook, so it tells whether the item had already gone.
    countWhenRemoved.push_back(Count());
  }
  using AOTList::Buffer;
};

std::vector<std::string> Items(const AOTList<std::string>& list) { return list.ToArray(); }

TEST(AOTHelper, NumbersMeetAcrossKindsAndNothingElseDoes) {
  struct Case {
    Value a, b;
    bool equal;
  };
  // Numbers are compared as doubles: 2^53 + 1 has no double of its own and rounds to 2^53, so
  // those two are equal. A bool is no number here, and an empty value matches another empty one
  // but not 0.
  const Case cases[] = {
      {Value(), Value(), true},
      {Value(), 0, false},
      {0, Value(), false},
      {1, 1.0f, true},
      {1.0, std::int64_t{1}, true},
      {std::string("1"), 1, false},
      {true, 1, false},
      {std::string("x"), 0, false},
      {0, std::string("x"), false},
      {std::string("same"), std::string("same"), true},
      {std::int64_t{(1LL << 53) + 1}, std::int64_t{1LL << 53}, true},
      {Vec2(1, 2), Vec2(1, 2), true},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(AOTHelper::Equals(test.a, test.b), test.equal)
        << aot::ToText(test.a) << " and " << aot::ToText(test.b);
  }
  EXPECT_FALSE(AOTHelper::IsNull(0));
  EXPECT_FALSE(AOTHelper::IsNull(false));
  EXPECT_TRUE(AOTHelper::IsNull(Value()));
  EXPECT_FALSE(AOTHelper::IsNullable(3));
}

TEST(AOTKeyValuePair, PairsAreEqualByContentButHashByIdentity) {
  using Pair = AOTKeyValuePair<Value, Value>;
  const Pair a(1, std::string("one")), b(1, std::string("one"));
  EXPECT_TRUE(a.Equals(b));
  // Both pairs are alive, so their identities differ. A hashed container would therefore not find
  // a pair through another of equal content.
  EXPECT_NE(a.GetHashCode(), b.GetHashCode());
  // Their own equality: an int key is not a float key.
  EXPECT_FALSE(a.Equals(Pair(1.0f, std::string("one"))));
  EXPECT_TRUE(Pair(Value(), 2).Equals(Pair(Value(), 2)));
  EXPECT_FALSE(Pair(Value(), 2).Equals(Pair(0, 2)));
  EXPECT_FALSE(Pair(0, 2).Equals(Pair(Value(), 2)));
  EXPECT_FALSE(AOTHelper::Equals(std::make_shared<Pair>(a), Value()));

  // Takes the value first and the key second, yet equals the key-first pair of the same content.
  const AOTPair<int, std::string> valueFirst(7, "key");
  EXPECT_EQ(valueFirst.Key(), "key");
  EXPECT_EQ(valueFirst.Value(), 7);
  EXPECT_TRUE(valueFirst.Equals(AOTKeyValuePair<std::string, int>("key", 7)));

  AOTKeyValuePair<std::string, int> renamed;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  // The older names still work: the comparer is the key and the object is the value.
  renamed.SetComparer("k");
  renamed.SetObject(5);
#pragma GCC diagnostic pop
  EXPECT_EQ(renamed.Key(), "k");
  EXPECT_EQ(renamed.Value(), 5);
}

TEST(AOTList, GrowsByDoublingAndShrinksWhenSparse) {
  AOTList<int> list;
  EXPECT_TRUE(list.Buffer().empty());
  // The first item brings 16 places. An Add that would leave none free doubles the buffer, so it
  // stays at 16 up to 15 items.
  list.Add(0);
  EXPECT_EQ(list.Buffer().size(), 16u);
  for (int item = 1; item < 15; ++item) list.Add(item);
  EXPECT_EQ(list.Buffer().size(), 16u);
  list.Add(15);  // the 16th would fill it
  EXPECT_EQ(list.Buffer().size(), 32u);

  while (list.Count() > 11) list.RemoveAt(list.Count() - 1);
  list.Remove(99);
  EXPECT_EQ(list.Buffer().size(), 32u);  // 3 x 11 is not below 32
  // 3 x 10 is below 32, so the buffer is cut to exactly 10. That leaves it full, and the next Add
  // doubles it to 20.
  list.RemoveAt(10);
  list.Remove(99);
  EXPECT_EQ(list.Buffer().size(), 10u);
  list.Add(10);
  EXPECT_EQ(list.Buffer().size(), 20u);
  EXPECT_EQ(list.Count(), 11);
}

TEST(AOTList, HooksComeAtTheirMoments) {
  Watched list;
  // Insert clamps an index outside the list to the front or the end, while RemoveAt ignores one.
  list.Insert(-5, "front");
  list.Insert(list.Count() + 3, "end");
  list.Insert(1, "middle");
  EXPECT_THAT(Items(list), ElementsAre("front", "middle", "end"));
  EXPECT_THAT(list.added, ElementsAre("front", "end", "middle"));

  list.RemoveAt(-1);
  list.RemoveAt(list.Count());
  EXPECT_TRUE(list.removed.empty());
  list.RemoveAt(0);    // told before the item goes
  list.Remove("end");  // told after
  EXPECT_THAT(list.removed, ElementsAre("front", "end"));
  // RemoveAt reports while the item is still among the 3; Remove reports after the count has gone
  // from 2 to 1. A hook cannot rely on finding the item in the list.
  EXPECT_THAT(list.countWhenRemoved, ElementsAre(3, 1));
  // Empties the list without telling the hook.
  list.Clear();
  EXPECT_EQ(list.removed.size(), 2u);
  EXPECT_EQ(list.Count(), 0);
}

TEST(AOTList, GuardedRemovalTakesEveryLooseMatchAndTellsOnce) {
  struct Counting : AOTList<Value> {
    int removals = 0;
    void OnRemove(const Value&) override { ++removals; }
  } list;
  for (const Value& item : {Value(1), Value(2), Value(1.0f), Value(), Value(1)}) list.Add(item);

  // An empty value is refused, although the list holds one.
  EXPECT_FALSE(list.RemoveChecking(Value()));
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(list.ObjectIndex(1.0), 0);
  EXPECT_TRUE(list.Remove(Value(1)));  // the first only, by its own equality
  EXPECT_EQ(list.Count(), 4);
  list.removals = 0;
  // Left are 2, 1.0f, an empty entry and 1. One call takes the last three and runs the hook once,
  // so the hook cannot serve to count items.
  EXPECT_TRUE(list.RemoveChecking(1));
  EXPECT_EQ(list.removals, 1);
  EXPECT_EQ(list.Count(), 1);  // the empty entry went too
  EXPECT_EQ(list.GetFirst(), Value(2));
  EXPECT_FALSE(list.RemoveChecking(7));
}

TEST(AOTList, MergesSkipNothingsAndDuplicates) {
  AOTList<std::shared_ptr<FoldOutStruct>> list;
  const auto a = std::make_shared<FoldOutStruct>(), b = std::make_shared<FoldOutStruct>();
  list.Add(a);
  AOTList<std::shared_ptr<FoldOutStruct>> other({nullptr, a, b});
  // Of the null, the known a and the new b, b alone is added.
  list.MergeList(other);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_FALSE(list.ContainsNull());
  list.UnmergeList(std::vector{a});
  EXPECT_EQ(list.GetFirst(), b);

  AOTList<int> shuffled({1, 2, 3, 4, 5, 6, 7, 8});
  shuffled.Shuffle();
  EXPECT_THAT(shuffled.ToArray(), testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

  AOTList<std::string> texts({"b", "a", "c"});
  // The comparer answers below, at or above zero, as string::compare does, and not true or false.
  texts.Sort([](const std::string& x, const std::string& y) { return x.compare(y); });
  EXPECT_THAT(Items(texts), ElementsAre("a", "b", "c"));
  // An empty list answers with the type's default value.
  EXPECT_EQ(AOTList<int>().GetFirst(), 0);
  EXPECT_EQ(list.GetStringList().Count(), 1);
  AOTList<std::shared_ptr<FoldOutStruct>> withNull({nullptr});
  EXPECT_EQ(withNull.GetStringList()[0], "null");
}

TEST(AOTList, TheCountNeverPassesTheArray) {
  AOTList<int> list({1, 2, 3, 4});
  // The count falls from 4 to the single place of the new buffer; otherwise the walk below would
  // read past its end.
  list.SetBuffer({9});
  EXPECT_EQ(list.Count(), 1);
  int walked = 0;
  for (int item : list) walked += item;
  EXPECT_EQ(walked, 9);
  EXPECT_EQ(list.GetLast(), 9);
  list.RemoveAt(3);  // beyond the items: nothing
  EXPECT_EQ(list.Count(), 1);
}

TEST(AOTList, TheObjectViewTakesOnlyItsOwnType) {
  AOTList<float> list;
  IAOTList& view = list;
  EXPECT_TRUE(view.AddObject(1.5f));
  // The object view converts nothing: a list of float takes no int, and the double 1.5 does not
  // remove the float 1.5.
  EXPECT_FALSE(view.AddObject(1));
  EXPECT_FALSE(view.AddObject(Value()));
  view.SetItem(0, std::string("no"));
  EXPECT_EQ(view.GetItem(0), Value(1.5f));
  EXPECT_FALSE(view.RemoveObject(1.5));
  EXPECT_TRUE(view.RemoveObject(1.5f));
  EXPECT_EQ(view.Count(), 0);
}

using Dictionary = AOTDictionaryKV<std::string, int>;

std::vector<int> Values(const Dictionary& dictionary) {
  std::vector<int> values;
  // An empty entry shows as -1, which works as long as no test stores that value.
  for (const auto& pair : dictionary) values.push_back(pair ? pair->Value() : -1);
  return values;
}

TEST(AOTDictionary, KeysRepeatAndLookupsFindTheFirst) {
  Dictionary stars;
  stars.Add("a", 1);
  stars.Add("a", 2);
  EXPECT_EQ(stars.Count(), 2);
  EXPECT_EQ(stars.GetValueByKey("a"), 1);
  EXPECT_THAT(stars.GetAllValueByKey("a").ToArray(), ElementsAre(1, 2));

  const auto first = stars.GetPairByKey("a");
  // Puts a new pair in the place of the first match and leaves the second match alone.
  stars.AddReplacing("a", 3);
  EXPECT_NE(stars.GetPairByKey("a"), first);
  EXPECT_THAT(Values(stars), ElementsAre(3, 2));
  // Looks for key and value together: a with 2 is present and skipped, a with 4 is new.
  stars.AddChecking("a", 2);
  stars.AddChecking("a", 4);
  EXPECT_THAT(Values(stars), ElementsAre(3, 2, 4));

  EXPECT_TRUE(stars.RemoveByKey("a"));
  EXPECT_THAT(Values(stars), ElementsAre(2, 4));
  EXPECT_EQ(stars.GetKeyByValue(4), "a");

  const Dictionary empty;
  EXPECT_FALSE(empty.ContainsKey("a"));
  // A missing key gives the default, which looks the same as a stored 0; ContainsKey tells them
  // apart.
  EXPECT_EQ(empty.GetValueByKey("a"), 0);
}

TEST(AOTDictionary, AnyTypedValuesMatchLoosely) {
  AOTDictionaryKV<std::string, Value> parameters;
  parameters.Add("text", std::string("0"));
  parameters.Add("count", 1);
  EXPECT_EQ(parameters.GetKeyByValue(1.0f), "count");
  // The text "0" does not match the number 0, though 1.0f matched the int 1 above.
  EXPECT_FALSE(parameters.ContainsValue(0));
  parameters.Add("none", Value());
  parameters.RemovePairsWithNullValues();
  EXPECT_EQ(parameters.Count(), 2);
}

TEST(AOTDictionary, MergesAndClonesShareThePairs) {
  Dictionary merged, source;
  merged.MergeReplacing(source);
  EXPECT_EQ(merged.Count(), 0);
  source.Add("a", 1);
  source.Add("a", 2);
  // Pairs are merged one by one and replace by key, so the 2 takes the place of the 1 merged just
  // before.
  merged.MergeReplacing(source);
  EXPECT_THAT(Values(merged), ElementsAre(2));

  const auto clone = source.CloneDict();
  EXPECT_NE(std::dynamic_pointer_cast<Dictionary>(clone), nullptr);
  // The clone has a list of its own but the same pairs: a changed value shows in the source, a
  // removal does not.
  clone->GetPairByKey("a")->SetValue(5);
  EXPECT_EQ(source.GetValueByKey("a"), 5);
  clone->RemoveByKey("a");
  EXPECT_EQ(source.Count(), 2);
  EXPECT_EQ(clone->Keys().size(), clone->Values().size());
}

TEST(AOTDictionary, RemovingAMissingValueAnswersFalseAndKeepsEmptyEntries) {
  Dictionary dictionary;
  dictionary.Add("a", 1);
  // Goes past the dictionary's own Add to plant an empty entry, which the searches then have to
  // step over.
  dictionary.AOTList::Add(nullptr);
  EXPECT_FALSE(dictionary.Remove(7));
  EXPECT_EQ(dictionary.Count(), 2);
  EXPECT_TRUE(dictionary.Remove(1));
  EXPECT_EQ(dictionary.Count(), 1);
}

TEST(AOTDictionary, StoringPassesOverAnEmptyEntryAndLoadingPairsTheMirrors) {
  Dictionary dictionary;
  dictionary.Add("a", 1);
  dictionary.AOTList::Add(nullptr);
  dictionary.Add("b", 2);
  dictionary.OnBeforeStore();
  EXPECT_THAT(dictionary.Keys(), ElementsAre("a", "b"));
  EXPECT_THAT(dictionary.Values(), ElementsAre(1, 2));

  // With three keys and two values, pairs are made up to the shorter list.
  dictionary.SetMirror({"x", "y", "z"}, {7, 8});
  dictionary.OnAfterLoad();
  EXPECT_THAT(Values(dictionary), ElementsAre(7, 8));
  EXPECT_EQ(dictionary.Keys().size(), 3u);  // the surplus stays

  // Removal keeps entry i of the keys with entry i of the values.
  Dictionary mirrored;
  mirrored.Add("k", 1);
  mirrored.Add("k", 2);
  mirrored.Add("j", 2);
  mirrored.RemoveAt(1);
  EXPECT_THAT(mirrored.Keys(), ElementsAre("k", "j"));
  EXPECT_THAT(mirrored.Values(), ElementsAre(1, 2));
}

/// Holds a list and a dictionary that a scene gives.
class AOTShelf : public Component {
 public:
  static void Describe(TypeBuilder<AOTShelf>& type) {
    type.Field("counts", &AOTShelf::counts).Field("prices", &AOTShelf::prices);
  }
  AOTList<int> counts;
  AOTDictionaryKV<std::string, Value> prices;
};

TEST(AOTDictionary, ScenesGiveTheMirrorListsAndCopiesHavePairsOfTheirOwn) {
  Stage stage;
  Types::Add<AOTShelf>();
  stage.Load(R"([{"name": "Shelf", "AOTShelf": {"counts": [1, 2],
    "prices": {"_keys": ["a", "b", "c"], "_values": [1, "x"]}}}])");
  auto& shelf = stage.Get<AOTShelf>("Shelf");
  EXPECT_THAT(shelf.counts.ToArray(), ElementsAre(1, 2));
  EXPECT_EQ(shelf.prices.Count(), 2);
  EXPECT_EQ(shelf.prices.GetValueByKey("b"), Value(std::string("x")));

  // Unlike CloneDict, this copies the pairs too, so a price changed in the copy leaves the
  // original at 1.
  auto& copy = Instantiate(shelf);
  copy.prices.GetPairByKey("a")->SetValue(5);
  EXPECT_EQ(shelf.prices.GetValueByKey("a"), Value(1));
  EXPECT_EQ(copy.prices.GetValueByKey("a"), Value(5));
  EXPECT_EQ(copy.counts.Count(), 2);
}

}  // namespace
}  // namespace orlo
