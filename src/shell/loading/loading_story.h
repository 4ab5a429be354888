#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/label.h"
#include "levels/common/game_list.h"

namespace orlo {

/// What the loading screen tells: a scene of Orlo's story, or else the facts about space.
class Loading_Story : public Component {
 public:
  static void Describe(TypeBuilder<Loading_Story>& type);

  /// The narrator has finished, or there is nothing to wait for. Never in a language in which the
  /// story is not recorded.
  Callback<> OnStoryComplete;

  Ref<Node> mapDisplayGO;
  Ref<Label> textCaption, textInfo;

  /// Shows the story that leads to the target, and starts or stops its narration as the setting is.
  void SetStory(GAME_LIST loadingScene, GAME_LIST prevLoadingScene);
  void SetFacts();
};

/// The map of the solar system. It names every body, and points out one of them with its fact:
/// there is no time to read more.
class Loading_FactsMap : public Component {
 public:
  static void Describe(TypeBuilder<Loading_FactsMap>& type);

  Ref<Label> textCaption, textFact;
  /// Each is named as in its texts' keys, and has a label below it.
  std::vector<Ref<Node>> list_Bodies;
  /// Is put behind the body whose fact is told.
  Ref<Node> halo;

  void OnCreate() override;
};

}  // namespace orlo
