#pragma once

#include <deque>
#include <vector>

#include "engine/scene/node.h"

namespace orlo {

class ObjectPoolControllerList;

/// The base of a pooled object. Hand one back with `item.ObjectPool->addObject(item)`.
class ObjectPoolItemList : public Component {
 public:
  /// The pool that made it, and the place of its template in that pool's list.
  Ref<ObjectPoolControllerList> ObjectPool;
  int ObjectPrefabId = 0;
};

/// The base of a controller that reuses copies of its templates. It does not track the objects in
/// use, and never destroys one. An id that names no template throws.
class ObjectPoolControllerList : public Component {
 public:
  /// For each template, its free copies in the order in which they were handed back.
  using FreeLists = std::vector<std::deque<Ref<ObjectPoolItemList>>>;

  static void Describe(TypeBuilder<ObjectPoolControllerList>& type);

  /// An active copy of that template, or of any, as the class that the caller knows it to be.
  template <class Item = ObjectPoolItemList>
  Item& getObject(int objectId) {
    return dynamic_cast<Item&>(Take(objectId));
  }
  template <class Item = ObjectPoolItemList>
  Item& getObject() {
    return getObject<Item>(RandomId());
  }

  /// Takes an object back. All three forms end in the first.
  virtual void addObject(ObjectPoolItemList& obj, int objectId, bool isActive);
  virtual void addObject(ObjectPoolItemList& obj, int objectId);
  virtual void addObject(ObjectPoolItemList& obj);

  FreeLists& List_ObjectArray();

  std::vector<Template<ObjectPoolItemList>> prefabObjectList;

 protected:
  virtual ObjectPoolItemList& getExistObject(int objectId);
  /// A new copy, at the top of the scene.
  virtual ObjectPoolItemList& getNewObject(int objectId);

 private:
  ObjectPoolItemList& Take(int objectId);
  int RandomId() const;

  FreeLists list_ObjectArray;
};

}  // namespace orlo
