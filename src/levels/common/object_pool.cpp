/*
 * Hands out copies of templates and takes them back for reuse. Take looks in the template's queue
 * of free copies and activates the one that has waited longest, or makes a new one if none is
 * free; addObject puts a copy at the back of the queue.
 */
#include "levels/common/object_pool.h"

#include "engine/base/random.h"
#include "engine/scene/describe.h"

namespace orlo {

void ObjectPoolControllerList::Describe(TypeBuilder<ObjectPoolControllerList>& type) {
  type.Field("prefabObjectList", &ObjectPoolControllerList::prefabObjectList);
}

void ObjectPoolControllerList::addObject(ObjectPoolItemList& obj, int objectId, bool isActive) {
  obj.node().SetActive(isActive);
  List_ObjectArray().at(objectId).emplace_back(obj);
}

void ObjectPoolControllerList::addObject(ObjectPoolItemList& obj, int objectId) {
  addObject(obj, objectId, false);
}

void ObjectPoolControllerList::addObject(ObjectPoolItemList& obj) {
  addObject(obj, obj.ObjectPrefabId, false);
}

ObjectPoolControllerList::FreeLists& ObjectPoolControllerList::List_ObjectArray() {
  // Sized at first use, so prefabObjectList must be filled by then; a template added later has no
  // queue, and at throws.
  if (list_ObjectArray.empty()) list_ObjectArray.resize(prefabObjectList.size());
  return list_ObjectArray;
}

ObjectPoolItemList& ObjectPoolControllerList::getExistObject(int objectId) {
  auto& free = List_ObjectArray().at(objectId);
  // The queue must not be empty here; Take checks that.
  ObjectPoolItemList& oldest = *free.front();
  free.pop_front();
  return oldest;
}

ObjectPoolItemList& ObjectPoolControllerList::getNewObject(int objectId) {
  ObjectPoolItemList& copy = Instantiate(*prefabObjectList.at(objectId));
  // The pool and the id let a copy be handed back to the right queue.
  copy.ObjectPool = this;
  copy.ObjectPrefabId = objectId;
  return copy;
}

ObjectPoolItemList& ObjectPoolControllerList::Take(int objectId) {
  auto& free = List_ObjectArray().at(objectId);
  // Comes before the test for empty, or a dead reference would pass for a free copy.
  std::erase(free, nullptr);  // Those that were destroyed with a parent while they waited.
  ObjectPoolItemList& item = free.empty() ? getNewObject(objectId) : getExistObject(objectId);
  item.node().SetActive(true);
  return item;
}

int ObjectPoolControllerList::RandomId() const { return Random::Index(prefabObjectList.size()); }

}  // namespace orlo
