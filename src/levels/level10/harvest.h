#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/physics/contact_listener.h"
#include "levels/level10/task_manager.h"

namespace orlo {

class Level_10_Product;
class SpriteRenderControllier;

/// The lid that closes a bucket.
class Level_10_BucketCup : public Component {
 public:
  using actionBucketCup = Callback<>;

  static void Describe(TypeBuilder<Level_10_BucketCup>& type);

  actionBucketCup OnBucketCupShowComplete;
  Ref<SpriteRenderControllier> script_selfSprite;

  void Show();
  void OnColorUpdate(float val);
  void OnMoveComplete();

 private:
  float startY_ = 0;
};

/// A bucket for up to five fruit; closes once it is full, or holds all that is left, and its fruit
/// rests.
class Level_10_Bucket : public Component {
 public:
  using actionBucket = Callback<>;
  static inline int MAX_PRODUCT_COUNT = 5;

  static void Describe(TypeBuilder<Level_10_Bucket>& type);

  actionBucket OnBucketNeedHide;
  Ref<SpriteRenderControllier> script_selfSprite;
  Ref<Level_10_BucketCup> script_BucketCup;
  std::vector<Ref<Level_10_Product>> list_Product;
  bool isHide = false;

  std::vector<Ref<Level_10_Product>>& List_Product() { return list_Product; }

  void OnBucketCupShowComplete();

  void OnStart() override;
  void OnUpdate() override;
};

/// The catch area of a bucket.
class Level_10_BucketCollectController : public Component, public ContactListener {
 public:
  static void Describe(TypeBuilder<Level_10_BucketCollectController>& type);

  Ref<Level_10_Bucket> script_Bucket;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  /// A fruit is in while any of its circles is.
  std::vector<std::pair<Ref<Collider>, Ref<Level_10_Product>>> inside_;
};

/// Task 5: buckets rise one by one; the child fills them with the fruit.
class Level_10_CollectController : public Level_10_TaskManager {
 public:
  static void Describe(TypeBuilder<Level_10_CollectController>& type);

  Ref<Node> bucketContainer;
  Ref<Node> bucketPosGO;
  Template<Level_10_Bucket> prefab_Bucket;
  std::vector<Ref<Node>> list_PointStartPos;
  std::vector<Ref<Level_10_Bucket>> list_Bucket;
  std::optional<std::vector<Ref<Level_10_Product>>> list_Products;
  bool isInit = false;

  std::vector<Ref<Level_10_Bucket>>& List_Bucket() { return list_Bucket; }
  /// Null until the first bucket has risen.
  std::vector<Ref<Level_10_Product>>* List_Products() {
    return list_Products ? &*list_Products : nullptr;
  }

  void Show(float delay);
  void Hide();
  void OnHideComplete() override;
  void ShowBuckets();
  void OnShowBucketsComplete();
  void GetProducts();
  void OnShowComplete();
  void RemoveProduct(Level_10_Product& product);
  void OnProductFallDownComplete(Level_10_Product& product);

 private:
  void DarkenBehindTheRow();

  /// Made like the pop-ups' shade when the final row comes up, and left to them.
  Ref<SpriteRenderer> rowShade;
};

}  // namespace orlo
