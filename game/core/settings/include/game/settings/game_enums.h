/*
 * Fixes the numbers by which designer data and saved progress name stalls, currencies, missions,
 * upgrades, treasures, decor, particles and boosters, then passes each enum to OV_DATA_ENUM
 * together with its values. The declaration and the registration are two separate lists, so a new
 * value has to be written in both. The registrations stand outside the namespace and therefore
 * spell every name in full. Several of the enums also serve as payload fields in the signal
 * headers.
 */
#pragma once
// Enumerations that the designer data stores as ints. Their numbers are also stored in
// saved progress, so they must never change.
#include "game/settings/enum_info.h"

namespace Ostrivale::Game {

// New values take a free number such as 12, since moving an existing one would change what the
// stored ints mean.
enum class StallType { Unknown = 0, SellGems = 10, SellArtifacts = 11, UpgradeInventory = 20 };
enum class CurrencyTag { Unknown = 0, General = 1 };
enum class MissionType { Unknown = 0, CollectCurrency = 10, CollectGems = 20, SellArtifacts = 30, DigUpChest = 50, Upgrade = 60, UseBooster = 70 };
// No member has the value 0, so a value-initialised MissionRewardType{} matches none of the names;
// code that makes one needs an explicit value.
enum class MissionRewardType { GeneralCurrency = 1 };
enum class MissionUnlockCondition { OnStart = 1, InOrder = 2 };
// Without an Unknown member there is no neutral default, and a SignalUpgraded built without
// arguments means Shovel.
enum class UpgradeType { Shovel = 1, Detector = 2, Backpack = 3 };
// These numbers also build treasure row ids as row + 1000 x type, so the first artifact has id
// 1000 and the first chest 2000.
enum class TreasureType { Artifact = 1, Chest = 2 };
enum class TreasureSize { OneCell = 1, NineCells = 2 };
enum class DecorType { Unknown = 0, TreeSimple = 1 };
enum class GroundParticlesPosTag { Unknown = 0, Shovel_Simple = 1, Shovel_Drill = 2, Shovel_Double = 3 };

namespace Boosters {
enum class BoosterTag { Unknown = 0, Magnet = 10, SuperShovel = 20, EpicShovel = 21, SuperDetector = 30, MarkAllTreasures = 31, Backpack = 40, GemRush = 50 };
}

}  // namespace Ostrivale::Game

OV_DATA_ENUM(Ostrivale::Game::StallType, Ostrivale::Game::StallType::Unknown, Ostrivale::Game::StallType::SellGems,
             Ostrivale::Game::StallType::SellArtifacts, Ostrivale::Game::StallType::UpgradeInventory);
OV_DATA_ENUM(Ostrivale::Game::CurrencyTag, Ostrivale::Game::CurrencyTag::Unknown, Ostrivale::Game::CurrencyTag::General);
OV_DATA_ENUM(Ostrivale::Game::MissionType, Ostrivale::Game::MissionType::Unknown, Ostrivale::Game::MissionType::CollectCurrency,
             Ostrivale::Game::MissionType::CollectGems, Ostrivale::Game::MissionType::SellArtifacts,
             Ostrivale::Game::MissionType::DigUpChest, Ostrivale::Game::MissionType::Upgrade,
             Ostrivale::Game::MissionType::UseBooster);
OV_DATA_ENUM(Ostrivale::Game::MissionRewardType, Ostrivale::Game::MissionRewardType::GeneralCurrency);
OV_DATA_ENUM(Ostrivale::Game::MissionUnlockCondition, Ostrivale::Game::MissionUnlockCondition::OnStart,
             Ostrivale::Game::MissionUnlockCondition::InOrder);
OV_DATA_ENUM(Ostrivale::Game::UpgradeType, Ostrivale::Game::UpgradeType::Shovel, Ostrivale::Game::UpgradeType::Detector,
             Ostrivale::Game::UpgradeType::Backpack);
OV_DATA_ENUM(Ostrivale::Game::TreasureType, Ostrivale::Game::TreasureType::Artifact, Ostrivale::Game::TreasureType::Chest);
OV_DATA_ENUM(Ostrivale::Game::TreasureSize, Ostrivale::Game::TreasureSize::OneCell, Ostrivale::Game::TreasureSize::NineCells);
OV_DATA_ENUM(Ostrivale::Game::DecorType, Ostrivale::Game::DecorType::Unknown, Ostrivale::Game::DecorType::TreeSimple);
OV_DATA_ENUM(Ostrivale::Game::GroundParticlesPosTag, Ostrivale::Game::GroundParticlesPosTag::Unknown,
             Ostrivale::Game::GroundParticlesPosTag::Shovel_Simple, Ostrivale::Game::GroundParticlesPosTag::Shovel_Drill,
             Ostrivale::Game::GroundParticlesPosTag::Shovel_Double);
OV_DATA_ENUM(Ostrivale::Game::Boosters::BoosterTag, Ostrivale::Game::Boosters::BoosterTag::Unknown,
             Ostrivale::Game::Boosters::BoosterTag::Magnet, Ostrivale::Game::Boosters::BoosterTag::SuperShovel,
             Ostrivale::Game::Boosters::BoosterTag::EpicShovel, Ostrivale::Game::Boosters::BoosterTag::SuperDetector,
             Ostrivale::Game::Boosters::BoosterTag::MarkAllTreasures, Ostrivale::Game::Boosters::BoosterTag::Backpack,
             Ostrivale::Game::Boosters::BoosterTag::GemRush);
