// Today's standard forms applied to a packet: the decoders and the station
// update call these where a standard form fits the bytes exactly; what does
// not fit is left to the program's own forms.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/packet_context.hpp"

namespace korvane {

// The compressed position at `offset` of the information field, when the
// bytes fit it: position, symbol, comment (what follows the thirteen
// bytes), and course/speed or altitude from "cs". Returns false and changes
// nothing otherwise. Sets report.compressedPosition so that the station
// update reads the comment's values.
bool ReadStandardCompressed(PacketContext& packet, std::size_t offset, char reportType);

// After a text position has been read into the report: a !DAO! in the
// comment makes the position exact (without ambiguity only), and base-91
// comment telemetry is stored in the station; both leave the comment.
void ApplyCommentExtensions(PacketContext& packet, Station& station);

// The comment of a compressed position: PHG, weather (the "cs" bytes carry
// the wind of a weather symbol), storm, altitude "/A=", base-91 telemetry
// and the program's comment trailer. Called by the station update.
void ApplyCompressedComment(PacketContext& packet, Station& station);

// «_10090556c220s004g005t077r000p000P000h50b09900wRSW»: weather without a
// position. False (nothing done) when the field is not that form.
bool DecodePositionlessWeather(PacketContext& packet);

// Base-91 telemetry in `comment`, stored in the station's telemetry block;
// returns the comment without it (or unchanged).
std::string_view StoreCommentTelemetry(PacketContext& packet, Station& station, std::string_view comment,
                                       std::string& storage);

}  // namespace korvane
