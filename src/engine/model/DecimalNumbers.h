// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Decimal numbers read to the nearest float or double (ties to the even one), the values
// std::from_chars gives, without the C++ library's floating-point reader: that reader
// needs the maths library, which every start of wem-cli would then have to load.

#include <cstddef>
#include <optional>
#include <string_view>

namespace wem {

// The whole text as a float: a minus or nothing, digits with a point among them or not
// (".5" and "5." too), an exponent or not ("e" or "E", a sign or none, digits). Nothing when
// the text is not such a number or its value is beyond a float's range.
std::optional<float> ReadFloat(std::string_view text);

// The same for a double.
std::optional<double> ReadDouble(std::string_view text);

// How many characters at the start of the text make a number without an exponent (a minus
// or nothing, then digits with a point among them or not); 0 when it does not start with one.
std::size_t FixedNumberLength(std::string_view text);

} // namespace wem
