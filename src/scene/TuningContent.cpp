/*
 * Reads the tuning panel's int and float lists and refuses rows that could not be tuned.
 * ReadTuningLists holds the checks and works through ReadLists and ReadRow. LoadTuningLists wraps
 * it for the running game and turns a failure into a logged error and empty lists, while the
 * registered start-up check calls it just for its errors.
 */
#include "scene/TuningContent.h"

#include <set>
#include <string>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "scene/ContentChecker.h"
#include "tuning/ParametersTuningSystem.h"
#include "tuning/TunedObject.h"

namespace vendaloo {

namespace {

// Joins the names with ", " for an error message; no names give an empty text.
std::string Names(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Int and float rows share this reader; P is the row type, and kind decides which members VarName
// may name.
template <class P>
P ReadRow(const ContentNode& row, TunedKind kind) {
  P parameter;
  parameter.NameToDisplay = row.At("NameToDisplay").String();
  parameter.VarName = row.At("VarName").String();
  parameter.Key = row.At("Key").String();
  parameter.MaxSubtractValue = row.At("MaxSubtractValue").Number();
  parameter.MaxAddValue = row.At("MaxAddValue").Number();
  parameter.min = row.At("min").Number();
  parameter.max = row.At("max").Number();
  if (!FindTunedMember(kind, parameter.VarName))
    row.At("VarName").Fail("no member \"" + parameter.VarName + "\" to tune; one of " + Names(TunedMemberNames(kind)));
  if (parameter.MaxSubtractValue < 0) row.At("MaxSubtractValue").Fail("must not be below 0");
  if (parameter.MaxAddValue < 0) row.At("MaxAddValue").Fail("must not be below 0");
  // Equal limits pass, which pins the value to a single number.
  if (parameter.min > parameter.max)
    row.At("min").Fail("min " + FormatTunedValue(parameter.min) + " is above max " + FormatTunedValue(parameter.max));
  return parameter;
}

// The first needLists lists must each hold needRows rows, and lists after them may be shorter. The
// caller passes one remembered set to both the int and the float call, so a member repeated under
// the same tab name is found across the two kinds as well. The same member in tabs of different
// names is allowed.
template <class P>
std::vector<tovarn::MasterList<P>> ReadLists(const ContentNode& lists, TunedKind kind, size_t needLists,
                                             size_t needRows, std::set<std::string>& remembered) {
  std::vector<tovarn::MasterList<P>> read;
  const std::vector<ContentNode> items = lists.Items();
  if (items.size() < needLists)
    lists.Fail("needs " + std::to_string(needLists) + " lists to bind, has " + std::to_string(items.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    tovarn::MasterList<P> list;
    list.Name = items[i].At("Name").String();
    if (list.Name.empty()) items[i].At("Name").Fail("a tab needs a name");
    const ContentNode rows = items[i].At("elementsList");
    for (const ContentNode& row : rows.Items()) {
      P parameter = ReadRow<P>(row, kind);
      // Two rows of one remembered key would overwrite each other's tuned value.
      if (!remembered.insert(parameter.VarName + list.Name).second)
        row.At("VarName").Fail("\"" + parameter.VarName + "\" is tuned twice in tab \"" + list.Name + "\"");
      list.elementsList.push_back(std::move(parameter));
    }
    // Just the lists that get bound have a minimum length.
    if (i < needLists && list.elementsList.size() < needRows)
      rows.Fail("needs " + std::to_string(needRows) + " rows to bind, has " + std::to_string(list.elementsList.size()));
    read.push_back(std::move(list));
  }
  return read;
}

}  // namespace

TuningLists ReadTuningLists(const ContentNode& root) {
  TuningLists lists;
  std::set<std::string> remembered;
  lists.ints = ReadLists<InGameParameterInt>(root.At("inGameIntParameters"), TunedKind::Properties, 1,
                                             ParametersTuningSystem::kBoundIntRows, remembered);
  lists.floats = ReadLists<InGameParameterFloat>(root.At("inGameFloatParameters"), TunedKind::Plane,
                                                 ParametersTuningSystem::kFloatLists,
                                                 ParametersTuningSystem::kBoundFloatRows, remembered);
  // The stats find their base values by the first float list's keys.
  std::set<std::string> keys;
  // Taking item 0 relies on kFloatLists being at least 1, as ReadLists has then made sure that the
  // list exists.
  const std::vector<ContentNode> firstRows = root.At("inGameFloatParameters").Items()[0].At("elementsList").Items();
  // ReadLists stores one parameter per JSON row in file order, so index i means the same row in
  // both. Later float lists may repeat a key.
  for (size_t i = 0; i < firstRows.size(); ++i)
    if (!keys.insert(lists.floats[0].elementsList[i].Key).second)
      firstRows[i].At("Key").Fail("the key \"" + lists.floats[0].elementsList[i].Key + "\" is repeated");
  return lists;
}

// One bad row empties the whole panel, because ReadTuningLists throws rather than return the lists
// read so far.
TuningLists LoadTuningLists() {
  const auto text = platform::Resources::ReadText(kTuningFile);
  if (!text) {
    platform::Log::Error(std::string("Cannot read ") + kTuningFile + "; the tuning panel is empty");
    return {};
  }
  try {
    const platform::json::Json json = platform::json::Json::parse(*text);
    return ReadTuningLists(ContentNode(json, ""));
  } catch (const std::exception& error) {
    platform::Log::Error(std::string(kTuningFile) + ": " + error.what() + "; the tuning panel is empty");
    return {};
  }
}

// The result is dropped; the call matters for the errors it throws.
void RegisterTuningContent() {
  RegisterContentFile(kTuningFile, [](const ContentNode& root) { (void)ReadTuningLists(root); });
}

}  // namespace vendaloo
