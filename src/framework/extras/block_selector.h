#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/run_long.h"
#include "engine/scene/node.h"

namespace orlo {

/// One folder of block templates.
class FolderPrefabs {
 public:
  FolderPrefabs() = default;
  explicit FolderPrefabs(std::string p_folder) : m_folder(std::move(p_folder)) {}

  const std::string& Folder() const { return m_folder; }
  void SetFolder(std::string value) { m_folder = std::move(value); }
  std::vector<Ref<Node>>& PrefabsInFolder() { return m_prefabsInFolder; }
  const std::vector<Ref<Node>>& PrefabsInFolder() const { return m_prefabsInFolder; }

 private:
  std::string m_folder;
  std::vector<Ref<Node>> m_prefabsInFolder;
};

/// Knows the block templates of the material folders, remembers which one its block was made
/// from, and can put another in its place, keeping its pose, mirroring, wear and ropes. In the
/// running game it only loads the folder lists; the rest serves a level's layout.
class BlockSelector : public Component {
 public:
  static void Describe(TypeBuilder<BlockSelector>& type);

  /// The templates' resource folder that holds the material folders.
  static constexpr std::string_view kTemplateFolder = "Templates";

  Node* CachedPrefab() const { return _cachedPrefab.get(); }
  void SetCachedPrefab(Node* value) {
    if (_cachedPrefab.get() != value) _cachedPrefab = value;
  }
  static const std::string& MainFolderPath() { return *m_mainFolderPath; }
  static void SetMainFolderPath(std::string value) { *m_mainFolderPath = std::move(value); }
  static std::vector<std::string>& FoldersPath() { return *m_foldersPaths; }
  static std::vector<FolderPrefabs>& Folders() { return *m_folders; }
  int SelectedFolderIndex() const { return m_selectedFolderIndex; }
  void SetSelectedFolderIndex(int value) { m_selectedFolderIndex = value; }
  int SelectedPrefabInFolderIndex() const { return m_selectedPrefabInFolderIndex; }
  void SetSelectedPrefabInFolderIndex(int value) { m_selectedPrefabInFolderIndex = value; }
  bool HideComponentsInInspector() const { return m_hideComponentsInInspector; }
  void SetHideComponentsInInspector(bool value);
  /// "" when the index is out of range.
  std::string SelectedFolderName() const;
  FolderPrefabs* SelectedFolderPrefab() const;
  Node* SelectedObject() const;
  std::string SelectedPrefabName() const;

  void OnCreate() override;
  void OnStart() override;
  virtual void ApplyShowHideComponent();

  /// Reads the folders unless they are read already or, with `p_onlyExecuteInEditMode`, outside
  /// the editor; then finds the selection again by name.
  void FillObjectsInFolderList(bool p_forceRefreshFolderList, bool p_onlyExecuteInEditMode);
  /// Only when forced, outside the editor.
  void CorrectSelectedPrefabIndex(bool p_force, bool p_canRefillFolders);
  /// The new block in this one's place; this one's node without a template.
  Node* InstantiateObjectByPrefab(Node* p_prefab, bool p_keepLifePercert, bool p_destroyOldObject,
                                  bool p_keepEffectProperties);
  void CopyDamagePercentToNewObject(Node* p_newObject);
  void AttachAllRopesToNewObject(Node* p_newObject);
  BlockSelector* CopyThisComponent(Node* p_target);
  void PerformFlip(bool p_flipX, bool p_flipY);

  static int FindFolderIndexByNameInList(std::string_view p_name,
                                         const std::vector<FolderPrefabs>* p_list);
  static int FindPrefabIndexByNameInList(std::string_view p_name,
                                         const std::vector<Ref<Node>>* p_list);
  /// Template files have no paths in the running game.
  static std::string GetPrefabResourcesFilePath(const Node*) { return ""; }

  // The property panel is an editor's: these change nothing in the running game.
  void HideAllComponentsInInspector();
  void ShowAllComponentsInInspector();
  void CheckIfNeedSelect(Node*) {}
  void ApplyModificationsInEditMode(Node*) {}
  void MoveComponentToFirst(Component*) {}
  void MoveComponentToLast(Component*) {}

 private:
  /// The folder of that index in `Folders`, or null.
  static FolderPrefabs* FolderAt(int index);
  /// Searches the folders for the cached template.
  void FindCachedPrefab();

  static RunLong<std::vector<FolderPrefabs>> m_folders;
  static RunLong<std::vector<std::string>> m_foldersPaths;
  static RunLong<std::string> m_mainFolderPath;

  int m_selectedFolderIndex = -1;
  int m_selectedPrefabInFolderIndex = -1;
  bool m_hideComponentsInInspector = true;
  Ref<Node> _cachedPrefab;
};

}  // namespace orlo
