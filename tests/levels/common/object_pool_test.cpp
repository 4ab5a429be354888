/*
 * Takes items from an ObjectPoolControllerList, returns them through the pool that each item
 * refers to, and checks which copy comes out next for each template index.
 */
#include "levels/common/object_pool.h"

#include <gtest/gtest.h>

#include "driver/driver.h"

namespace orlo {
namespace {

TEST(ObjectPool, ReusesEachTemplatesCopiesInTheOrderOfTheirReturn) {
  Driver game("");
  game.AddResource("Templates/Drop.json", R"({"name": "Drop", "ObjectPoolItemList": {}})");
  game.Load(
      R"([{"name": "Pool", "ObjectPoolControllerList": {"prefabObjectList": ["Drop", "Drop"]}}])");
  auto& pool = game.Get<ObjectPoolControllerList>("Pool");

  ObjectPoolItemList* items[] = {&pool.getObject(1), &pool.getObject(1), &pool.getObject(1)};
  for (ObjectPoolItemList* item : items) item->ObjectPool->addObject(*item);
  EXPECT_FALSE(items[1]->node().IsActiveSelf());
  // The first copy to be returned dies while it lies in the pool. The next requests for index 1
  // must pass over it and give items[1], then items[2].
  DestroyNow(items[0]->node());

  EXPECT_EQ(pool.getObject(0).ObjectPrefabId, 0);
  EXPECT_EQ(&pool.getObject(1), items[1]);
  EXPECT_EQ(&pool.getObject(1), items[2]);
  EXPECT_TRUE(items[1]->node().IsActiveSelf());
  EXPECT_THROW(pool.getObject(2), std::out_of_range);
}

}  // namespace
}  // namespace orlo
