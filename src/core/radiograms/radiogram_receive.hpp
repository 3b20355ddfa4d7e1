// Received radiogram lines: messages whose text begins "N", a line kind and
// "\", collected by sender, addressee and the first two characters of the
// message numbers into one radiogram record.
//
//   N#\12\R\HXG\W1AW\14\NEWINGTON CT\1830\DEC 18     header
//   NA\JOHN SMITH\12 MAIN ST\ANYTOWN NY 12345\       address
//   NP\555 555 1212                                  telephone
//   NT\HAPPY HOLIDAYS TO ALL                         text (the next line)
//   N3\SEE YOU SOON                                  text line 3
//   NS\W1AW                                          signature
#pragma once

#include <string_view>

#include "core/radiograms/radiogram_store.hpp"

namespace korvane {

// The kinds of radiogram line, by the text's second character.
enum class RadiogramLineKind { Header, NumberedText, NextText, Address, Telephone, Receipt, Signature, Other };

RadiogramLineKind RadiogramLineKindOf(std::string_view text);

// Files one received line into its radiogram (a new record when none
// matches, which tells the radiogram list). The record index, or -1 when
// the store is full and the line is dropped.
int ReceiveRadiogramLine(RadiogramStore& store, RadiogramEffects& effects, std::string_view source,
                         std::string_view addressee, std::string_view text, std::string_view messageNumber,
                         ClockSeconds now);

}  // namespace korvane
