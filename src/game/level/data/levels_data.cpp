/*
 * Turns the stored records into lists and indexes of raw pointers, then answers level and road
 * queries from them. Level lookups change nothing, whereas a random road pick advances a counter
 * in the bundle of the road's type, so its result depends on the picks made before it. The update
 * methods overwrite such counters with values worked out from the level number and the level data,
 * which makes the picks that follow repeatable.
 */
#include "game/level/data/levels_data.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "framework/values/enum_extensions.h"
#include "framework/values/list_ext.h"

namespace Game::Configs {

using Constants::LevelSegmentType;
using Constants::LevelType;
using Constants::RoadType;
using DataTypes::LevelData;
using DataTypes::RoadData;
using DataTypes::RoadsBundle;
namespace ListExt = Tavix::Basics::Extensions::ListExt;

namespace {

std::string LevelTypeName(LevelType type) {
    switch (type) {
    case LevelType::Regular: return "Regular";
    case LevelType::GemRush: return "GemRush";
    }
    return "LevelType " + std::to_string(static_cast<std::int32_t>(type));
}

// Signed, so that comparisons and divisions with level numbers stay in signed arithmetic; an
// unsigned size would turn a negative number into a huge one.
std::int32_t Count(const LevelsData::LevelList& list) {
    return static_cast<std::int32_t>(list.size());
}

// levelNumber modulo count, never negative (count > 0).
std::int32_t LoopedPosition(std::int32_t levelNumber, std::int32_t count) {
    // The remainder takes the sign of levelNumber: for -1 and a count of 4 it is -1, and adding
    // the count gives position 3.
    const std::int32_t remainder = levelNumber % count;
    return remainder < 0 ? remainder + count : remainder;
}

} // namespace

// The flag is set last, so a first call that throws on a duplicate leaves the queries guarded by
// RequireInitialized closed.
void LevelsData::Initialize() {
    InitLevels();
    InitRoads();
    InitProfiles();
    _isInitialized = true;
}

// Rebuilds the lists from _levels, so a repeated call starts the shuffle from authoring order
// again instead of shuffling an already shuffled list. A level of any other type lands in neither
// list.
void LevelsData::InitLevels() {
    _regularLevels.clear();
    _gemRushLevels.clear();
    for (const auto& level : _levels) {
        if (level->Type == LevelType::Regular) _regularLevels.push_back(level.get());
        if (level->Type == LevelType::GemRush) _gemRushLevels.push_back(level.get());
    }
    _shuffledRegularLevels.clear();
    // The guard keeps begin() + RandomizeFromLevel inside the list. With 10 regular levels,
    // positions 3 to 9 enter the rotation, which makes 7; with 3 or fewer it stays empty.
    if (Count(_regularLevels) > RandomizeFromLevel)
        _shuffledRegularLevels.assign(_regularLevels.begin() + RandomizeFromLevel,
                                      _regularLevels.end());
    ListExt::Shuffle(_shuffledRegularLevels, ShuffleSeed);
    // Ids are positions in _levels, counted across both types, so they differ from a level's
    // position in its own type's list.
    for (std::size_t position = 0; position < _levels.size(); ++position)
        _levels[position]->Id = static_cast<std::int32_t>(position);
}

void LevelsData::InitRoads() {
    _roadsById.clear();
    std::vector<RoadData*> eligible;
    for (const auto& road : _roads) {
        // Keeps _lastRoadId one above the highest id seen, whatever the stored order: ids 0, 7 and
        // 3 leave it at 8. It is not reset on a repeated call, so it never goes down.
        if (road->Id() >= _lastRoadId) _lastRoadId = road->Id() + 1;
        if (!_roadsById.emplace(road->Id(), road.get()).second)
            throw std::invalid_argument("LevelsData.Initialize: road id " +
                                        std::to_string(road->Id()) + " is used twice");
        if (road->Steps >= MinStepsForRandomizer) eligible.push_back(road.get());
    }
    // All eligible roads are shuffled together once and then split by type, each bundle keeping
    // the relative order. Adding or removing a road of one type can therefore change the order
    // within the bundles of other types.
    ListExt::Shuffle(eligible, ShuffleSeed);

    _roadsBundleByType.clear();
    for (RoadType type : Plugins::Tavix::Extensions::EnumExtensions::GetEnumList<RoadType>()) {
        std::vector<RoadData*> roads;
        for (RoadData* road : eligible) {
            if (road->Type() != type) continue;
            // Bonus roads with lava are never handed out as replacements, but they stay reachable
            // by id.
            if (type == RoadType::Bonus && road->HasLava) continue;
            roads.push_back(road);
        }
        // A type without eligible roads still gets an empty bundle, so Bundle() finds an entry for
        // it and GetNextRoad() returns none instead of the lookup throwing.
        _roadsBundleByType.emplace(type, RoadsBundle(std::move(roads)));
    }
}

// The index points at elements of _roadProfiles, which are held by value, so that vector must not
// grow or be replaced without running this again.
void LevelsData::InitProfiles() {
    _roadProfileDataByType.clear();
    for (const DataTypes::RoadProfileData& profile : _roadProfiles)
        if (!_roadProfileDataByType.emplace(profile.Type(), &profile).second)
            throw std::invalid_argument("LevelsData.Initialize: road profile type " +
                                        std::to_string(static_cast<std::int32_t>(profile.Type())) +
                                        " is listed twice");
}

void LevelsData::RequireInitialized(std::string_view operation) const {
    if (!_isInitialized)
        throw std::logic_error("LevelsData." + std::string(operation) +
                               ": call Initialize() first");
}

// Also protects the arithmetic of its callers, which divide by the length of the rotation.
void LevelsData::RequireRotation(std::string_view operation) const {
    RequireInitialized(operation);
    if (_shuffledRegularLevels.empty())
        throw std::logic_error("LevelsData." + std::string(operation) +
                               ": no level in the endless rotation; the level data needs at "
                               "least " +
                               std::to_string(MinRegularLevels) + " regular levels");
}

// Has no initialization check: before Initialize() the lists are empty, so GetTotalLevels reports
// 0.
const LevelsData::LevelList* LevelsData::GetLevelsList(LevelType levelType) const {
    switch (levelType) {
    case LevelType::Regular: return &_regularLevels;
    case LevelType::GemRush: return &_gemRushLevels;
    }
    return nullptr;
}

std::int32_t LevelsData::GetTotalLevels(LevelType levelType) const {
    const LevelList* list = GetLevelsList(levelType);
    return list == nullptr ? 0 : Count(*list);
}

const LevelData* LevelsData::GetLevelData(std::int32_t levelNumber, LevelType levelType) const {
    RequireInitialized("GetLevelData");
    if (levelType == LevelType::GemRush) return ListExt::GetLooped(_gemRushLevels, levelNumber);
    if (levelType != LevelType::Regular) return nullptr;
    if (levelNumber < 0)
        throw std::out_of_range("LevelsData.GetLevelData: level number " +
                                std::to_string(levelNumber) + " is negative");
    if (levelNumber < Count(_regularLevels))
        return _regularLevels[static_cast<std::size_t>(levelNumber)];
    RequireRotation("GetLevelData");
    // The full level number is looped, without first subtracting the regular levels. With 10
    // regular levels and a rotation of 7, number 10 gives position 3 of the shuffled list.
    return ListExt::GetLooped(_shuffledRegularLevels, levelNumber);
}

LevelData& LevelsData::GetEditorLevelData(std::int32_t levelNumber, LevelType levelType) {
    RequireInitialized("GetEditorLevelData");
    const LevelList* list = GetLevelsList(levelType);
    if (list == nullptr)
        throw std::out_of_range("LevelsData.GetEditorLevelData: " + LevelTypeName(levelType) +
                                " is not a type of level");
    if (levelNumber < 0 || levelNumber >= Count(*list))
        throw std::out_of_range("LevelsData.GetEditorLevelData: there is no " +
                                LevelTypeName(levelType) + " level at position " +
                                std::to_string(levelNumber) + "; there are " +
                                std::to_string(list->size()));
    return *(*list)[static_cast<std::size_t>(levelNumber)];
}

// The new level counts in GetTotalLevels at once, which also moves the number at which
// GetLevelData switches to the rotation, while the rotation keeps its length.
void LevelsData::CreateNewLevel(LevelType levelType) {
    RequireInitialized("CreateNewLevel");
    LevelList* list = levelType == LevelType::Regular   ? &_regularLevels
                      : levelType == LevelType::GemRush ? &_gemRushLevels
                                                        : nullptr;
    if (list == nullptr) return;
    auto level = std::make_unique<LevelData>();
    level->Type = levelType;
    // The raw pointer is taken before the move empties `level`; the record itself stays at the
    // same address.
    list->push_back(level.get());
    _levels.push_back(std::move(level));
}

std::int32_t LevelsData::GetRegularLevelIteration(std::int32_t levelNumber) const {
    RequireInitialized("GetRegularLevelIteration");
    if (levelNumber < Count(_regularLevels)) return 0;
    RequireRotation("GetRegularLevelIteration");
    // With 10 regular levels and a rotation of 7, numbers 10 to 13 give 1 and number 14 gives 2.
    return levelNumber / Count(_shuffledRegularLevels);
}

const DataTypes::RoadProfileData&
LevelsData::GetRoadProfile(Constants::RoadProfileType type) const {
    RequireInitialized("GetRoadProfile");
    const auto found = _roadProfileDataByType.find(type);
    if (found == _roadProfileDataByType.end())
        throw std::out_of_range("LevelsData.GetRoadProfile: no road profile of type " +
                                std::to_string(static_cast<std::int32_t>(type)));
    return *found->second;
}

// The id is above every id indexed so far, so the emplace cannot collide. The road is in no bundle
// yet: it can join one at the next Initialize(), once it has enough steps.
RoadData& LevelsData::CreateRoadData() {
    RequireInitialized("CreateRoadData");
    const std::int32_t id = _lastRoadId++;
    auto road = std::make_unique<RoadData>(id);
    RoadData& created = *road;
    _roads.push_back(std::move(road));
    _roadsById.emplace(id, &created);
    return created;
}

bool LevelsData::HasRoadData(std::int32_t id) const {
    RequireInitialized("HasRoadData");
    return _roadsById.contains(id);
}

RoadData& LevelsData::GetRoadData(std::int32_t id) {
    // Casting const away is valid because this overload runs on a non-const object and the roads
    // are stored as non-const.
    return const_cast<RoadData&>(std::as_const(*this).GetRoadData(id));
}

const RoadData& LevelsData::GetRoadData(std::int32_t id) const {
    RequireInitialized("GetRoadData");
    const auto found = _roadsById.find(id);
    if (found == _roadsById.end())
        throw std::out_of_range("LevelsData.GetRoadData: no road with id " + std::to_string(id));
    return *found->second;
}

// The id serves only to find the type, so the result may be any road of that bundle, including the
// same one. Each call for a typed road advances the counter, hence segments must be requested in
// order and once each.
const RoadData& LevelsData::GetRandomRoadData(std::int32_t id) {
    const RoadData& road = GetRoadData(id);
    if (road.Type() == RoadType::Unknown) return road;
    const RoadData* replacement = Bundle(road.Type()).GetNextRoad();
    return replacement != nullptr ? *replacement : road;
}

const RoadData* LevelsData::GetRandomRoadData(RoadType type) {
    RequireInitialized("GetRandomRoadData");
    return Bundle(type).GetNextRoad();
}

// Expects a number not below the count of regular levels. With 10 of them and a rotation of 7,
// number 26 is 16 beyond, so 2 wraps and 2 levels walked: every counter starts at 2, then gains
// one per road segment of its type in rotation positions 0 and 1.
void LevelsData::UpdateRoadIndices(std::int32_t levelNumber) {
    RequireRotation("UpdateRoadIndices");
    const std::int32_t rotation = Count(_shuffledRegularLevels);
    const std::int32_t beyond = levelNumber - Count(_regularLevels);
    const std::int32_t wraps = beyond / rotation;
    const std::int32_t walked = beyond - wraps * rotation;
    // Assigned rather than added, so repeated calls give the same counters; each further wrap
    // starts every bundle one road later.
    for (auto& [type, bundle] : _roadsBundleByType) bundle.Index = wraps;
    for (std::int32_t position = 0; position < walked; ++position) {
        const LevelData* level = ListExt::GetLooped(_shuffledRegularLevels, position);
        for (const DataTypes::LevelSegmentData& segment : level->Segments)
            if (segment.Type() == LevelSegmentType::Road)
                ++Bundle(GetRoadData(segment.Value()).Type()).Index;
    }
}

void LevelsData::UpdateGemRushRoadIndices(std::int32_t levelNumber) {
    RequireInitialized("UpdateGemRushRoadIndices");
    RoadsBundle& bundle = Bundle(RoadType::GemRush);
    bundle.Index = 0;
    // Without gem-rush levels there is nothing to walk, and LoopedPosition would divide by zero.
    if (_gemRushLevels.empty()) return;
    // Whole passes are dropped: with 4 levels, number 6 walks levels 0 and 1, so the picks repeat
    // on every pass.
    const std::int32_t walked = LoopedPosition(levelNumber, Count(_gemRushLevels));
    for (std::int32_t position = 0; position < walked; ++position)
        for (const DataTypes::LevelSegmentData& segment :
             _gemRushLevels[static_cast<std::size_t>(position)]->Segments)
            if (segment.Type() == LevelSegmentType::Road) ++bundle.Index;
}

const RoadsBundle& LevelsData::GetRoadsBundle(RoadType type) const {
    RequireInitialized("GetRoadsBundle");
    const auto found = _roadsBundleByType.find(type);
    if (found == _roadsBundleByType.end())
        throw std::out_of_range("LevelsData: no road bundle for road type " +
                                std::to_string(static_cast<std::int32_t>(type)));
    return found->second;
}

RoadsBundle& LevelsData::Bundle(RoadType type) {
    return const_cast<RoadsBundle&>(std::as_const(*this).GetRoadsBundle(type));
}

} // namespace Game::Configs
