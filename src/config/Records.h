#pragma once

// The row types of all tables. A field's name is its column's name in the JSON file; a new column needs nothing more
// than a new field of type int, float or std::string.
#include "config/records/BattleRecords.h"
#include "config/records/HeroRecords.h"
#include "config/records/ItemRecords.h"
#include "config/records/ModeRecords.h"
#include "config/records/SettingRecords.h"
#include "config/records/ShopRecords.h"
#include "config/records/SkillRecords.h"
