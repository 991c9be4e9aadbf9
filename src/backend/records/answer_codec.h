#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/rewards/base_response.h"

// Reads and writes the backend's answers. The records nest most of the player's rows, so their codecs are built once,
// in one file, and every other file reaches them through here.
struct AnswerCodec {
    // An answer read as a server's: unknown members are skipped, and a member that is null or of the wrong kind keeps
    // its default. Throws JsonError for text that is not a JSON object.
    std::shared_ptr<BaseResponse> (*read)(std::string_view text);
    std::string (*write)(const BaseResponse& answer);
};

class Json;
// The answer's text as a JSON object; throws JsonError for anything else, "null" included.
Json AnswerObject(std::string_view text);

// Given for BaseResponse and every answer record of backend/records.
template <class T>
const AnswerCodec& CodecOf();

template <class T>
Shared<T> ReadAnswer(std::string_view text) {
    return std::static_pointer_cast<T>(CodecOf<T>().read(text));
}
template <class T>
std::string WriteAnswer(const T& answer) {
    return CodecOf<T>().write(answer);
}

// The configuration sync's answer, whose tables are read by their names.
struct UpdateVersionResponse;
template <>
const AnswerCodec& CodecOf<UpdateVersionResponse>();
