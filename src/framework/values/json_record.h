#pragma once
// How a stored record declares its fields once, for both ways it meets JSON:
//
//     struct ChestRoomUserProgress { std::int32_t KeysBalance = 0; };
//     TAVIX_JSON_RECORD(ChestRoomUserProgress, KeysBalance)
//
// gives nlohmann's to_json and from_json (NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT: a
// stored record that lacks a field keeps the field's default) and the WriteJson through which
// StorageUtil::SaveData writes the record without building a JSON document, so that saving it
// allocates nothing once warm. TAVIX_JSON_RECORD_INTRUSIVE, inside the class, reaches private
// fields (NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT). Each field must itself be writable by
// JsonTextWriter (numbers, bools, strings, vectors, other such records).

#include <nlohmann/json.hpp>

#include "framework/values/json_text_writer.h"

#define TAVIX_JSON_WRITE_MEMBER(field) tavix_json_writer.Member(#field, tavix_json_record.field);

#define TAVIX_JSON_RECORD(Type, ...)                                                                      \
    NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)                                    \
    inline void WriteJson(::Game::Services::JsonTextWriter& tavix_json_writer, const Type& tavix_json_record) { \
        tavix_json_writer.BeginObject();                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TAVIX_JSON_WRITE_MEMBER, __VA_ARGS__))                   \
        tavix_json_writer.EndObject();                                                                    \
    }

#define TAVIX_JSON_RECORD_INTRUSIVE(Type, ...)                                                            \
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)                                        \
    friend void WriteJson(::Game::Services::JsonTextWriter& tavix_json_writer, const Type& tavix_json_record) { \
        tavix_json_writer.BeginObject();                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TAVIX_JSON_WRITE_MEMBER, __VA_ARGS__))                   \
        tavix_json_writer.EndObject();                                                                    \
    }
