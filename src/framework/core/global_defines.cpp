#include "framework/core/global_defines.h"

#include <optional>

#include "engine/base/run_long.h"
#include "framework/core/list_helper.h"

namespace orlo {
namespace {

struct Defines {
  std::optional<std::vector<std::string>> defines;
  std::vector<std::string> _removeList;
};

RunLong<Defines> defines;

}  // namespace

std::vector<std::string>& GlobalDefinesManager::Defines() {
  if (!defines->defines) Load();
  return *defines->defines;
}

void GlobalDefinesManager::SetDefines(std::vector<std::string> list) {
  defines->defines = std::move(list);
}

void GlobalDefinesManager::Load() {
  defines->defines = ParseDefines();
  defines->_removeList.clear();
  AddDefinesInRemoveList();
}

void GlobalDefinesManager::AddDefinesInRemoveList() {
  if (!defines->defines) return;
  ListHelper::MergeList(defines->_removeList, *defines->defines);
}

void GlobalDefinesManager::RemoveDefineChecking(const std::string& p_defineName) {
  ListHelper::AddChecking(defines->_removeList, p_defineName);
  std::erase(Defines(), p_defineName);
}

const std::vector<std::string>& GlobalDefinesManager::RemoveList() { return defines->_removeList; }

}  // namespace orlo
