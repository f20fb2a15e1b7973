/*
 * Defines the key shared by states and screens, with a table that gives each key its text for logs
 * and error messages.
 */
#pragma once
// The game state key; also the key of the UI screens.
#include <array>
#include <cstdint>
#include <span>

#include "framework/utilities/FramerokExtensions.h"

namespace tovarn {

// The values are explicit and leave gaps, so adding a state need not shift the others. None is 0,
// so EGamestate{} matches no state.
enum class EGamestate : int32_t {
  Loading = 1,
  Menu = 2,
  Game = 3,
  Pause = 4,
  Drawing = 5,
  AddingDetails = 6,
  Result = 10,
  CurrencyShared = 100,
  Shop = 200,
  Settings = 300,
  Preload = 400,
  Cheats = 500,
  CreateEnemy = 600,
  RateUs = 650,
  SelectBluePrint = 700,
  DailyReward = 800,
  DailyMissions = 900,
  EditorCheats = 1024,
};

// A new enumerator needs a row here and a larger array size; raising the size without the row
// still compiles but leaves a blank entry.
inline constexpr std::array<EnumName<EGamestate>, 18> kGamestateNames{{
    {EGamestate::Loading, "Loading"},
    {EGamestate::Menu, "Menu"},
    {EGamestate::Game, "Game"},
    {EGamestate::Pause, "Pause"},
    {EGamestate::Drawing, "Drawing"},
    {EGamestate::AddingDetails, "AddingDetails"},
    {EGamestate::Result, "Result"},
    {EGamestate::CurrencyShared, "CurrencyShared"},
    {EGamestate::Shop, "Shop"},
    {EGamestate::Settings, "Settings"},
    {EGamestate::Preload, "Preload"},
    {EGamestate::Cheats, "Cheats"},
    {EGamestate::CreateEnemy, "CreateEnemy"},
    {EGamestate::RateUs, "RateUs"},
    {EGamestate::SelectBluePrint, "SelectBluePrint"},
    {EGamestate::DailyReward, "DailyReward"},
    {EGamestate::DailyMissions, "DailyMissions"},
    {EGamestate::EditorCheats, "EditorCheats"},
}};

// The argument's value is ignored; its type selects this overload, so generic code can reach the
// table through argument-dependent lookup.
constexpr std::span<const EnumName<EGamestate>> EnumNames(EGamestate) { return kGamestateNames; }

}  // namespace tovarn
