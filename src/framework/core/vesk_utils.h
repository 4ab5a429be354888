#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/value.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"
#include "framework/core/aot_dictionary.h"
#include "framework/core/list_helper.h"
#include "framework/core/show_object_records.h"

namespace orlo {

class RigidBody;
class ScheduledContainer;

/// The framework's utilities. They accept missing arguments, and no failure reaches the caller:
/// they answer false, "", null, -1, an empty list or no change.
class VeskUtils {
 public:
  // Deferred destruction. A node is renamed and switched off while it waits, and is gone at the
  // latest right after the next scene load.

  /// Destroys the node or component after `p_time` seconds, of real time unless asked otherwise.
  /// A second hand-over of the same object restarts its wait.
  static void Destroy(Ref<Object> p_object, float p_time, bool p_ignoreTimeScale,
                      bool p_onlyDestroyInEditor);
  /// At the first frame it can. A float argument would be taken for the flag, so none is allowed.
  template <std::same_as<bool> Flag>
  static void Destroy(Ref<Object> p_object, Flag p_onlyDestroyInEditor) {
    Destroy(std::move(p_object), 0, true, p_onlyDestroyInEditor);
  }
  /// As soon as its marker starts.
  static void DestroyImmediate(Ref<Object> p_object, bool p_onlyDestroyInEditor);

  // Paths: "/" is the only separator after correction.

  /// The player's data folder.
  static std::string GetCurrentDataPath();
  /// Slashes only, none doubled.
  static std::string PathCorrection(std::string_view p_path);
  static std::string PathCombine(std::string_view p_path1, std::string_view p_path2);
  /// A file in a folder, under the data folder when the folder is relative; the folders are made
  /// on request.
  static std::string GetCompleteDataPath(std::string_view p_folder, std::string_view p_file,
                                         bool p_folderIsRelativePath, bool p_forceCreateDirectory);
  /// The path without every occurrence of the given part, and without a slash at either end.
  static std::string PathUncombine(std::string_view p_path, std::string_view p_pathToUncombine);
  /// The path from the folder on, with or without the folder.
  static std::string GetSubPathInsideFolder(std::string_view p_fullPath, std::string_view p_folder,
                                            bool p_includeFolder);
  /// The last piece of the path; its extension is what follows its last dot.
  static std::string GetFileName(std::string_view p_fileWithPathOrFileName,
                                 bool p_includeFileExtension);
  static std::string GetFileExtension(std::string_view p_fileWithPathOrFileName);
  /// The files below the folder, at any depth, whose names match a pattern of "*" and "?".
  static std::vector<std::string> SearchFiles(std::string_view p_dir, std::string_view p_pattern);
  static std::string SearchFile(std::string_view p_dir, std::string_view p_fileName);
  /// Among the game's content.
  static std::string SearchFile(std::string_view p_fileName);
  static bool FileExists(std::string_view p_fileName) { return !SearchFile(p_fileName).empty(); }

  // Transforms, placement and bodies.

  /// Per axis; 0 where the parent's is 0.
  static Vec3 GetLocalScaleFromWorldScale(Vec3 p_parentLossyScale, Vec3 worldScale);
  static Vec3 GetLocalScaleFromWorldScale(const Node* transform, Vec3 worldScale);
  static void SetLossyScale(Node* transform, Vec3 worldScale);
  /// The sum of the local angles up the tree, not wrapped.
  static Vec3 GetWorldEulerAngle(const Node* transform);
  static Vec3 GetLocalEulerAngleFromWorldEulerAngle(Vec3 p_parentWorldEulerAngle,
                                                    Vec3 worldEulerAngle);
  static void SetWorldEulerAngle(Node* transform, Vec3 worldEulerAngle);
  /// Turns the first about z so that its negative x axis points at the second.
  static void LookAt2DCoords(Node* p_objectToRotate, const Node* p_objectToLook,
                             float p_angleOffset);
  /// One more than the highest sorting order of the sprites of the node and its active tree.
  static int CalculateRendererNextDepth(Node* p_sceneObject);
  /// No camera draws it, or neither its position nor (when asked) a corner of its sprites is in
  /// view.
  static bool IsOutOfScreen(Node* p_object, bool p_quickAlgorithm, bool p_rendererCheck,
                            bool p_unused = false);
  /// A corner of one of its sprites is out of view.
  static bool IsAnyPartOutOfScreen(Node* p_object, bool p_rendererCheck, bool p_unused = false);
  static float GetObjectMass(Node* p_object, bool p_includeChildrens,
                             bool p_multiplyByGravityScale);
  /// Stops the body and drops the forces queued for its next step.
  static void ClearRigidBody2D(RigidBody* p_body);
  /// Editor flags, which change nothing in the running game.
  static void LockObject(Node*, bool) {}
  static void UnlockObject(Node*, bool) {}
  static void LockObjectLogic(Node*) {}
  static void UnlockObjectLogic(Node*) {}
  /// Whether `p_possibleParent` is an ancestor of `p_child`, or with `p_includeSelf` the same.
  static bool IsChildObject(const Node* p_possibleParent, const Node* p_child, bool p_includeSelf);

  // Searches of the scene and of the templates. Results are new lists of shared objects.

  /// The active nodes; or, with `p_includeInactive`, every node under an active root.
  static std::vector<Node*> FindAllSceneObjects(bool p_includeInactive);
  /// Appends the root's tree, each node before its children, skipping what the list holds.
  static void GetAllSceneObjects(Node* p_root, std::vector<Node*>& list);
  static std::vector<Node*> GetSceneObjectDirectChildrens(const Node* p_root);
  /// Level by level, the root first.
  static std::vector<Node*> GetAllSceneObjectsInRoot(Node* p_root, bool p_includeSelf);
  /// The root, then its children, then theirs, until a level is empty.
  static std::vector<std::vector<Node*>> GetLevelTreeFromRoot(Node* p_root);
  static std::vector<Node*> GetSceneObjectsWithNameInList(const std::vector<Node*>& list,
                                                          std::string_view p_name);
  static bool ListContainsSceneObjectWithName(const std::vector<Node*>& list,
                                              std::string_view p_name) {
    return !GetSceneObjectsWithNameInList(list, p_name).empty();
  }
  static std::vector<Node*> FindAllSceneObjectsWithName(std::string_view p_name) {
    return GetSceneObjectsWithNameInList(FindAllSceneObjects(true), p_name);
  }
  /// Below the root, level by level.
  static std::vector<Node*> GetChildrensWithName(Node* p_root, std::string_view p_name);
  /// Its place among its node's components; -1 for none.
  static int FindComponentIndex(const Component* p_component);

  /// Every node of the templates loaded so far: each template's root, then its tree.
  static std::vector<Node*> FindAllTemplates();
  /// Loads the templates of a resource folder below "Templates", leaving out those whose tag
  /// contains `p_tagToAvoidObject`; one that cannot be read is skipped.
  static std::vector<Node*> FindAllTemplatesAtFolder(std::string_view p_folder,
                                                     std::string_view p_tagToAvoidObject);
  /// Every node or component `T` of the loaded templates and the scene, after loading every
  /// template.
  template <class T>
  static std::vector<T*> FindAllAssets() {
    FindAllTemplatesAtFolder(kTemplateFolder, "");
    std::vector<T*> all = CollectOwn<T>(FindAllTemplates());
    for (T* found : FindAllComponentsOfType<T>(true)) all.push_back(found);
    return all;
  }
  /// The templates, or the components `T` of the templates, of a folder.
  template <class T>
  static std::vector<T*> FindAllAssetsAtFolder(std::string_view p_folder) {
    return Collect<T>(FindAllTemplatesAtFolder(p_folder, ""));
  }
  template <class T>
  static std::vector<T*> FindAllResourcesComponentsAtFolder(std::string_view p_folder,
                                                            std::string_view p_tagToAvoidObject) {
    return Collect<T>(FindAllTemplatesAtFolder(p_folder, p_tagToAvoidObject));
  }
  /// The `T` components of the loaded templates.
  template <class T>
  static std::vector<T*> FindAllResourcesComponentsOfType() {
    return CollectOwn<T>(FindAllTemplates());
  }
  enum class TemplateSearchMethodEnum { Quick, AOS, Full };
  /// Whether the node belongs to a template rather than to the scene.
  static bool IsTemplate(const Node* p_object, TemplateSearchMethodEnum p_searchMethod);
  /// A woken copy; the flag matters only to editor tooling.
  static Node* Instantiate(const Node* p_object, bool p_connectToTemplate);
  /// Template files are renamed by editor tooling only.
  static void RenameTemplate(const Node*, std::string_view) {}
  /// A template name that no template of the folder below "Templates" has yet: the name, or the
  /// name and "(n)".
  static std::string GetPossibleTemplateNameInFolder(std::string_view p_assetPath,
                                                     std::string_view p_preferedName);

  /// The active `T`s; with `p_includeInactive`, every `T` under an active root.
  template <class T>
  static std::vector<T*> FindAllComponentsOfType(bool p_includeInactive = true) {
    std::vector<T*> all;
    for (Node* root : World::Roots()) {
      if (!p_includeInactive) {
        for (T* found : root->GetAllBelow<T>(Inactive::Skip)) all.push_back(found);
      } else if (root->IsActiveInHierarchy()) {
        for (T* found : root->GetAllBelow<T>(Inactive::Include))
          ListHelper::AddChecking(all, found);
      }
    }
    return all;
  }
  /// The first `T` of each node of the tree, inactive ones included, each before its children.
  template <class T>
  static std::vector<T*> GetComponentsInChildren(Node* p_transform) {
    std::vector<T*> all;
    if (!p_transform) return all;
    for (Node* node : p_transform->Subtree(Inactive::Include)) {
      if (T* found = node->Get<T>()) all.push_back(found);
    }
    return all;
  }
  template <class T>
  static T* GetComponentByIndex(const Node* p_object, int p_index) {
    if (!p_object) return nullptr;
    const std::vector<T*> all = p_object->GetAll<T>();
    return p_index >= 0 && p_index < std::ssize(all) ? all[p_index] : nullptr;
  }
  template <class T>
  static std::vector<T*> GetComponentedOfTypeInRoot(Node* p_root, bool p_includeSelf) {
    return GetListOfComponentsFromListOfSceneObjects<T>(
        GetAllSceneObjectsInRoot(p_root, p_includeSelf));
  }
  template <class T>
  static std::vector<T*> GetListOfComponentsFromListOfSceneObjects(
      const std::vector<Node*>& p_objectList) {
    std::vector<T*> all;
    for (const Node* node : p_objectList) {
      if (node && node->IsAlive()) ListHelper::MergeList(all, node->GetAll<T>());
    }
    return all;
  }
  template <class T>
  static std::vector<Node*> GetListOfSceneObjectsFromListOfComponents(
      const std::vector<T*>& p_componentsList) {
    std::vector<Node*> nodes;
    for (const T* component : p_componentsList) {
      if (component && component->IsAlive()) ListHelper::AddChecking(nodes, &component->node());
    }
    return nodes;
  }
  /// Copies the described fields of a component onto the same class's component of another node:
  /// a new one, or with `p_pasteAsValue` the one that is there.
  template <class T>
  static T* CopyComponent(Node* p_destination, const T* p_original, bool p_pasteAsValue,
                          bool p_deleteOldOne) {
    if (!p_destination || !p_original) return nullptr;
    return dynamic_cast<T*>(
        CopyComponentOf(*p_destination, *p_original, p_pasteAsValue, p_deleteOldOne));
  }

  // Calls by name, through the methods that classes describe. A method is found on the class or
  // its bases; two of one name in a class make the call fail. Only true or false comes back: a
  // missing method, arguments that do not fit and a failure inside all answer false.

  using Arguments = std::span<const Value>;

  /// An instance method of the instance's own class.
  static bool CallFunction(Object* p_instance, std::string_view p_functionName, Arguments p_param);
  static bool CallFunction(Object* p_instance, const TypeInfo* p_type,
                           std::string_view p_functionName, Arguments p_param);
  static bool CallFunction(Object* p_instance, std::string_view p_typeName,
                           std::string_view p_functionName, Arguments p_param) {
    return CallFunction(p_instance, Types::Find(p_typeName), p_functionName, p_param);
  }
  static bool CallStaticFunction(const TypeInfo* p_type, std::string_view p_functionName,
                                 Arguments p_param);
  static bool CallStaticFunction(std::string_view p_typeName, std::string_view p_functionName,
                                 Arguments p_param) {
    return CallStaticFunction(Types::Find(p_typeName), p_functionName, p_param);
  }
  /// The result as a `T`; success also when the method answered nothing.
  template <class T>
  static T TryCallStaticFunctionWithReturn(const TypeInfo* p_type, std::string_view p_functionName,
                                           bool& p_sucess, Arguments p_param) {
    Value result;
    p_sucess = false;
    if (!CallStatic(p_type, p_functionName, p_param, result)) return T();
    if (result.IsEmpty()) {
      p_sucess = true;
      return T();
    }
    const std::optional<T> typed = result.As<T>();
    p_sucess = typed.has_value();
    return typed.value_or(T());
  }
  template <class T>
  static T CallStaticFunctionWithReturn(const TypeInfo* p_type, std::string_view p_functionName,
                                        Arguments p_param) {
    bool success = false;
    return TryCallStaticFunctionWithReturn<T>(p_type, p_functionName, success, p_param);
  }
  template <class T>
  static T CallStaticFunctionWithReturn(std::string_view p_typeName,
                                        std::string_view p_functionName, Arguments p_param) {
    return CallStaticFunctionWithReturn<T>(Types::Find(p_typeName), p_functionName, p_param);
  }
  /// Exactly one static method of that name.
  static bool StaticFunctionExists(const TypeInfo* p_type, std::string_view p_functionName);
  static bool StaticFunctionExists(std::string_view p_typeName, std::string_view p_functionName) {
    return StaticFunctionExists(Types::Find(p_typeName), p_functionName);
  }
  /// Exactly one instance method of that name.
  static bool FunctionExists(const TypeInfo* p_type, std::string_view p_functionName);
  static bool FunctionExists(std::string_view p_typeName, std::string_view p_functionName) {
    return FunctionExists(Types::Find(p_typeName), p_functionName);
  }
  /// The editor's code is not part of the game: these do nothing.
  static bool CallEditorStaticFunction(std::string_view, std::string_view, Arguments) {
    return false;
  }
  template <class T>
  static T CallEditorStaticFunctionWithReturn(std::string_view, std::string_view, Arguments) {
    return T();
  }
  template <class T>
  static T TryCallEditorStaticFunctionWithReturn(std::string_view, std::string_view, bool& p_sucess,
                                                 Arguments) {
    p_sucess = false;
    return T();
  }
  static const void* GetEditorAssembly() { return nullptr; }
  /// The described classes of the game's one code module, by the module's name.
  static const AOTDictionaryKV<std::string, std::vector<const TypeInfo*>>& GetAssemblyTypesDict(
      bool p_forceRefresh);
  static bool IsSameOrSubclass(const TypeInfo* p_potentialDescendant,
                               const TypeInfo* p_potentialBase);
  /// Described classes have no interfaces apart from their bases.
  static bool IsSameOrSubClassOrImplementInterface(const TypeInfo* p_potentialDescendant,
                                                   const TypeInfo* p_potentialBase) {
    return IsSameOrSubclass(p_potentialDescendant, p_potentialBase);
  }

  // Messages by name: no receiver is needed, and nothing is reported when none has the method.

  /// The node's components in order, each once.
  static std::vector<Component*> ComponentsToNotify(const Node* go);
  /// To every enabled component of a node (the node active unless `p_includeInactives`), retried
  /// without the arguments where they do not fit; to a component, one call.
  static void SendMessage(Object* p_object, std::string_view p_methodName, bool p_includeInactives,
                          Arguments p_params);
  /// To the root and its whole tree, level by level.
  static void BroadcastMessage(Node* p_root, std::string_view p_methodName, bool p_includeInactives,
                               Arguments p_params);
  static void BroadcastAllSceneObjects(std::string_view p_methodName, bool p_includeInactives,
                                       Arguments p_params);
  /// The engine's own message, with one argument, to every root and its tree.
  static void BroadcastAll(std::string_view p_methodName, const Value& p_parameter,
                           bool p_includeInactives);

  // Panel visibility: a node with a panel is opened or closed through the panel's animation, any
  // other node switched on or off.

  static void SetContainerVisibility(Node* p_object, ShowObjectActionEnum p_action);
  static void SetContainerVisibility(ScheduledContainer* p_panel, ShowObjectActionEnum p_action);
  /// After `p_time` seconds through the delayed calls, which may make their host when allowed;
  /// at once for no time.
  static void SetContainerVisibility(Node* p_object, ShowObjectActionEnum p_action, float p_time,
                                     bool p_canCreateNewGlobalSheduler);
  static void SetContainerVisibility(ScheduledContainer* p_panel, ShowObjectActionEnum p_action,
                                     float p_time, bool p_canCreateNewGlobalSheduler);
  /// The panel's state, or for a plain node whether it is switched on itself.
  static PanelStateEnum GetContainerVisibility(Node* p_object);
  static PanelStateEnum GetContainerVisibility(ScheduledContainer* p_panel);
  /// As above, unless an enclosing panel is closing or closed: the highest such one's state.
  static PanelStateEnum GetContainerVisibilityInHierarchy(Node* p_object);
  static PanelStateEnum GetContainerVisibilityInHierarchy(ScheduledContainer* p_panel);

  // Random numbers and identifiers. The engine's shared generator is seeded here once a run, at
  // the first draw, from the game's tick count in milliseconds.

  static constexpr const char* UID_TARGET_DEVICE_KEYNAME = "UID_TARGET_DEVICE_KEYNAME";
  static constexpr const char* APP_NAME_KEY = "K_APP_NAME_KEY";

  static void CheckIfNeedGenerateSeed(bool p_force);
  /// From `p_min` up to, not including, `p_maxExcluding`.
  static int RandomRange(int p_min, int p_maxExcluding);
  /// Both ends included.
  static float RandomRange(float p_min, float p_maxIncluding);
  /// Between the two lengths, both included, of characters of the alphabet.
  static std::string RandomString(std::string_view p_possibleChars, int p_minLength,
                                  int p_maxLength);
  static std::string RandomString(int p_minLength, int p_maxLength);
  /// A random number plus the game time in milliseconds.
  static int GenerateUID();
  /// This device's identifier, kept in the key store: the platform's name, "_" and a number.
  static std::string GetTargetDeviceUID();
  /// A new identifier, stored.
  static std::string GenerateTargetDeviceUID();
  /// The app's icon: the given picture resource, else the app's own; null when neither is there,
  /// and from then on without looking again.
  static TexturePtr GetAppIcon(std::string_view p_defaultResourcesFile);
  /// The app's name from the base key store; "" when it is not there, and from then on.
  static std::string GetAppName(bool p_canSaveOrLoadFromKeySerializer);
  /// The 32 upper-case hexadecimal digits of the MD5 digest of the text as ASCII, in which any
  /// other character counts as "?".
  static std::string GenerateMd5Hash(std::string_view p_string);

 private:
  static constexpr std::string_view kTemplateFolder = "Templates";

  template <class T>
  static std::vector<T*> Collect(const std::vector<Node*>& roots) {
    std::vector<T*> all;
    for (Node* root : roots) {
      if constexpr (std::is_same_v<T, Node>) {
        all.push_back(root);
      } else {
        for (T* found : root->GetAllBelow<T>(Inactive::Include)) all.push_back(found);
      }
    }
    return all;
  }
  /// The nodes themselves, or each node's own `T`s.
  template <class T>
  static std::vector<T*> CollectOwn(const std::vector<Node*>& nodes) {
    std::vector<T*> all;
    for (Node* node : nodes) {
      if constexpr (std::is_same_v<T, Node>) {
        all.push_back(node);
      } else {
        for (T* found : node->GetAll<T>()) all.push_back(found);
      }
    }
    return all;
  }
  static Component* CopyComponentOf(Node& destination, const Component& original,
                                    bool p_pasteAsValue, bool p_deleteOldOne);
  static bool CallStatic(const TypeInfo* p_type, std::string_view p_functionName, Arguments p_param,
                         Value& result);
};

}  // namespace orlo
