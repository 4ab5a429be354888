/*
 * Loads lists of block templates, one per material folder, and swaps a block for a copy of another
 * template. The lists are static and so shared: the first selector created fills them, and later
 * ones skip the work unless the lists are empty. Each selector holds a folder index, an index
 * within that folder and the cached template itself; a refresh carries the selection over by name,
 * since positions may shift. A swap builds the new node first, hands over pose, wear, this
 * component and ropes, and destroys the old node last, because those steps read from it.
 */
#include "framework/extras/block_selector.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/core/vesk_utils.h"
#include "framework/extras/block.h"
#include "framework/extras/block_special_property.h"

namespace orlo {
namespace {

float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }

}  // namespace

RunLong<std::vector<FolderPrefabs>> BlockSelector::m_folders;
// The order here is what a folder index means: 0 is Glass and 4 is Balloon. Reordering makes a
// stored m_selectedFolderIndex name another material.
RunLong<std::vector<std::string>> BlockSelector::m_foldersPaths(std::vector<std::string>{
    "Glass", "Metal", "Wood", "Stone", "Balloon"});
RunLong<std::string> BlockSelector::m_mainFolderPath(std::string("Prefabs"));

void BlockSelector::Describe(TypeBuilder<BlockSelector>& type) {
  type.Field("m_selectedFolderIndex", &BlockSelector::m_selectedFolderIndex)
      .Field("m_selectedPrefabInFolderIndex", &BlockSelector::m_selectedPrefabInFolderIndex)
      .Field("m_hideComponentsInInspector", &BlockSelector::m_hideComponentsInInspector)
      .Field("_cachedPrefab", &BlockSelector::_cachedPrefab);
}

void BlockSelector::SetHideComponentsInInspector(bool value) {
  if (m_hideComponentsInInspector == value) return;
  m_hideComponentsInInspector = value;
  ApplyShowHideComponent();
}

std::string BlockSelector::SelectedFolderName() const {
  const auto& paths = *m_foldersPaths;
  return m_selectedFolderIndex >= 0 && m_selectedFolderIndex < std::ssize(paths)
             ? paths[m_selectedFolderIndex]
             : "";
}

FolderPrefabs* BlockSelector::FolderAt(int index) {
  return index >= 0 && index < std::ssize(*m_folders) ? &(*m_folders)[index] : nullptr;
}

FolderPrefabs* BlockSelector::SelectedFolderPrefab() const {
  return FolderAt(m_selectedFolderIndex);
}

Node* BlockSelector::SelectedObject() const {
  const FolderPrefabs* folder = SelectedFolderPrefab();
  if (!folder) return nullptr;
  const auto& prefabs = folder->PrefabsInFolder();
  return m_selectedPrefabInFolderIndex >= 0 && m_selectedPrefabInFolderIndex < std::ssize(prefabs)
             ? prefabs[m_selectedPrefabInFolderIndex].get()
             : nullptr;
}

std::string BlockSelector::SelectedPrefabName() const {
  const Node* selected = SelectedObject();
  return selected ? selected->name : "";
}

void BlockSelector::OnCreate() { FillObjectsInFolderList(false, false); }

void BlockSelector::OnStart() {
  // The flag's default of true never passes through its setter, so the state is applied once here.
  ApplyShowHideComponent();
  CorrectSelectedPrefabIndex(false, true);
}

void BlockSelector::ApplyShowHideComponent() {
  if (m_hideComponentsInInspector) {
    HideAllComponentsInInspector();
  } else {
    ShowAllComponentsInInspector();
  }
}

void BlockSelector::FillObjectsInFolderList(bool p_forceRefreshFolderList,
                                            bool p_onlyExecuteInEditMode) {
  if (p_onlyExecuteInEditMode) return;  // The game is never the editor.
  if (!p_forceRefreshFolderList && !m_folders->empty()) return;
  // Both names are taken before the clear: the indices lose their meaning, and oldFolder points
  // into the vector about to be emptied.
  const std::string folderName = SelectedFolderName();
  const FolderPrefabs* oldFolder = FolderAt(m_selectedFolderIndex);
  std::string prefabName;
  if (oldFolder && m_selectedPrefabInFolderIndex >= 0 &&
      m_selectedPrefabInFolderIndex < std::ssize(oldFolder->PrefabsInFolder())) {
    if (const Node* prefab = oldFolder->PrefabsInFolder()[m_selectedPrefabInFolderIndex].get()) {
      prefabName = prefab->name;
    }
  }

  m_folders->clear();
  for (const std::string& name : *m_foldersPaths) {
    // A folder is added even when no template is found in it, which keeps positions here equal to
    // those in m_foldersPaths.
    FolderPrefabs& folder = m_folders->emplace_back(name);
    const std::string path = VeskUtils::PathCorrection(std::string(kTemplateFolder) + "/" +
                                                       *m_mainFolderPath + "/" + name);
    for (Node* prefab : VeskUtils::FindAllTemplatesAtFolder(path, BalloonUtils::kTagToAvoid)) {
      folder.PrefabsInFolder().emplace_back(prefab);
    }
  }

  m_selectedFolderIndex = FindFolderIndexByNameInList(folderName, &*m_folders);
  const FolderPrefabs* newFolder = FolderAt(m_selectedFolderIndex);
  m_selectedPrefabInFolderIndex =
      newFolder ? FindPrefabIndexByNameInList(prefabName, &newFolder->PrefabsInFolder()) : -1;
}

void BlockSelector::FindCachedPrefab() {
  // Matches by identity, not by name, and leaves both indices as they were when nothing matches.
  for (int f = 0; f < std::ssize(*m_folders); ++f) {
    const auto& prefabs = (*m_folders)[f].PrefabsInFolder();
    for (int p = 0; p < std::ssize(prefabs); ++p) {
      if (prefabs[p] == _cachedPrefab) {
        m_selectedFolderIndex = f;
        m_selectedPrefabInFolderIndex = p;
        return;
      }
    }
  }
}

void BlockSelector::CorrectSelectedPrefabIndex(bool p_force, bool p_canRefillFolders) {
  if (!p_force) return;  // Only the editor re-finds the selection by itself.
  if (!_cachedPrefab) {
    m_selectedFolderIndex = m_selectedPrefabInFolderIndex = -1;
    return;
  }
  FindCachedPrefab();
  if (!p_canRefillFolders) return;
  const std::string expected =
      VeskUtils::PathCorrection("Resources/" + *m_mainFolderPath + "/" + SelectedFolderName() +
                                "/" + SelectedPrefabName() + ".prefab");
  if (expected != VeskUtils::PathCorrection(GetPrefabResourcesFilePath(_cachedPrefab.get()))) {
    FillObjectsInFolderList(true, true);
    // The second pass gets false and so returns before the path comparison; with true, a path that
    // keeps differing would recurse without end.
    CorrectSelectedPrefabIndex(true, false);
  }
}

Node* BlockSelector::InstantiateObjectByPrefab(Node* p_prefab, bool p_keepLifePercert,
                                               bool p_destroyOldObject,
                                               bool /*p_keepEffectProperties*/) {
  // Without a template or a copy the caller gets this node back, so the result is never null.
  if (!p_prefab) return &node();
  // Set before CopyThisComponent, so that the component it copies from already holds the new
  // template.
  SetCachedPrefab(p_prefab);
  Node* copy = VeskUtils::Instantiate(p_prefab, true);
  if (!copy) return &node();
  copy->name = p_prefab->name + "(Selected)";
  copy->SetParent(node().Parent());
  copy->SetPosition(node().Position());
  copy->SetAngles(node().Angles());
  const Vec3 own = node().LocalScale();
  const Vec3 model = p_prefab->LocalScale();
  // Size comes from the template and mirroring from this node: an own scale of (-2, 1) over a
  // model scale of (0.5, 0.5) gives (-0.5, 0.5).
  copy->SetLocalScale({SignOf(own.x) * model.x, SignOf(own.y) * model.y, model.z});
  if (p_keepLifePercert) CopyDamagePercentToNewObject(copy);
  CopyThisComponent(copy);
  AttachAllRopesToNewObject(copy);
  ApplyShowHideComponent();
  if (p_destroyOldObject) orlo::Destroy(node());
  return copy;
}

void BlockSelector::CopyDamagePercentToNewObject(Node* p_newObject) {
  const Block* old = node().Get<Block>();
  Block* fresh = p_newObject ? p_newObject->Get<Block>() : nullptr;
  if (!old || !fresh) return;
  // Wear carries over as a fraction: 3 of 10 on a block with a full life of 20 becomes 6. A full
  // life of 0 counts as a share of 0, which avoids the division.
  const float share =
      old->MaxLife() == 0 ? 0 : std::clamp(old->CurrentLife() / old->MaxLife(), 0.0f, 1.0f);
  fresh->SetCurrentLife(share * fresh->MaxLife());
}

void BlockSelector::AttachAllRopesToNewObject(Node* p_newObject) {
  if (!p_newObject) return;
  const RigidBody* fresh = p_newObject->Get<RigidBody>();
  const RigidBody* own = node().Get<RigidBody>();
  if (!fresh || !own) return;
  auto* attached = node().Get<RopesAttached>();
  if (!attached) return;
  // The list is copied so that a change to it made while an end is reset cannot disturb the loop.
  const std::vector<Ref<Rope2D>> ropes = attached->PluggedRopes();
  for (const Ref<Rope2D>& ref : ropes) {
    Rope2D* rope = ref.get();
    if (!rope) continue;
    // The end may be a child of this block, so its nearest body up the chain is compared, not the
    // node. Each end is tested by itself, since both may belong here.
    if (Rope2D::GetRigidBody2DFromObject(rope->ObjectA(), true) == own) {
      // Only the end changes; CreateRope is not called, so a TackRope keeps the length it was tied
      // at.
      rope->SetObjectA(p_newObject);
    }
    if (Rope2D::GetRigidBody2DFromObject(rope->ObjectB(), true) == own) {
      rope->SetObjectB(p_newObject);
    }
  }
}

BlockSelector* BlockSelector::CopyThisComponent(Node* p_target) {
  return p_target ? VeskUtils::CopyComponent(p_target, this, true, false) : nullptr;
}

void BlockSelector::PerformFlip(bool p_flipX, bool p_flipY) {
  Vec3 scale = node().LocalScale();
  // Negating makes two flips on one axis cancel out, and InstantiateObjectByPrefab later carries
  // the sign over to a replacement.
  if (p_flipX) scale.x = -scale.x;
  if (p_flipY) scale.y = -scale.y;
  node().SetLocalScale(scale);
}

int BlockSelector::FindFolderIndexByNameInList(std::string_view p_name,
                                               const std::vector<FolderPrefabs>* p_list) {
  if (!p_list) return -1;
  for (int i = 0; i < std::ssize(*p_list); ++i) {
    if ((*p_list)[i].Folder() == p_name) return i;
  }
  return -1;
}

int BlockSelector::FindPrefabIndexByNameInList(std::string_view p_name,
                                               const std::vector<Ref<Node>>* p_list) {
  if (!p_list) return -1;
  for (int i = 0; i < std::ssize(*p_list); ++i) {
    // Empty references are skipped yet still count towards the index, so it remains valid for the
    // list passed in.
    if (const Node* prefab = (*p_list)[i].get(); prefab && prefab->name == p_name) return i;
  }
  return -1;
}

void BlockSelector::HideAllComponentsInInspector() {
  for (Node* child : node().Children()) VeskUtils::LockObject(child, true);
}

void BlockSelector::ShowAllComponentsInInspector() {
  for (Node* child : node().Children()) VeskUtils::UnlockObject(child, true);
}

}  // namespace orlo
