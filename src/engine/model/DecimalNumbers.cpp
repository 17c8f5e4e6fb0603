// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DecimalNumbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace wem {

namespace {

// A decimal: its significant digits, without leading or trailing zeros, times ten to the
// exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

// Beyond this many digits only whether any later one is not zero can matter to the
// rounding: no halfway case of a double needs more than about 770.
constexpr std::size_t kKeptDigits = 800;
constexpr long kExponentBound = 100000; // beyond any float's range either way

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits with the point among them or not, from position at; false when there is none.
bool readMantissa(std::string_view text, std::size_t& at, Decimal& decimal) {
    bool sawDigit = false;
    bool sawPoint = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !sawPoint) {
            sawPoint = true;
            continue;
        }
        if (!isDigit(c)) {
            break;
        }
        sawDigit = true;
        if (!decimal.digits.empty() || c != '0') {
            decimal.digits.push_back(c);
        }
        if (sawPoint) {
            --decimal.exponent;
        }
    }
    return sawDigit;
}

// "e" or "E", a sign or none and digits from position at; false when they are not there.
bool readExponent(std::string_view text, std::size_t& at, long& exponent) {
    ++at; // the e
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t start = at;
    long value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = std::min(value * 10 + (text[at] - '0'), kExponentBound);
    }
    exponent = negative ? -value : value;
    return at > start;
}

// Keeps at most kKeptDigits digits (a last 1 standing for any others that are not zero) and
// drops trailing zeros.
void shorten(Decimal& decimal) {
    std::string& digits = decimal.digits;
    if (digits.size() > kKeptDigits) {
        const bool more = digits.find_first_not_of('0', kKeptDigits) != std::string::npos;
        decimal.exponent += static_cast<long>(digits.size() - kKeptDigits);
        digits.resize(kKeptDigits);
        if (more) {
            digits.push_back('1');
            --decimal.exponent;
        }
    }
    const std::size_t last = digits.find_last_not_of('0');
    const std::size_t kept = last == std::string::npos ? 0 : last + 1;
    decimal.exponent += static_cast<long>(digits.size() - kept);
    digits.resize(kept);
}

std::optional<Decimal> readDecimal(std::string_view text) {
    Decimal decimal;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        decimal.negative = true;
        ++at;
    }
    if (!readMantissa(text, at, decimal)) {
        return std::nullopt;
    }
    long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E') &&
        !readExponent(text, at, exponent)) {
        return std::nullopt;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    decimal.exponent =
        std::clamp(decimal.exponent + exponent, -2 * kExponentBound, 2 * kExponentBound);
    shorten(decimal);
    return decimal;
}

// A whole number without bound, the lowest 32 bits first; no zero limbs at the top.
class BigNumber {
public:
    explicit BigNumber(std::uint32_t value) {
        if (value != 0) {
            m_limbs.push_back(value);
        }
    }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    void multiplyByPowerOfTen(long power) {
        static constexpr std::array<std::uint32_t, 10> kPowers = {
            1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
        for (; power >= 9; power -= 9) {
            multiplyAdd(kPowers[9], 0);
        }
        multiplyAdd(kPowers[static_cast<std::size_t>(power)], 0);
    }

    void shiftLeft(int bits) {
        if (m_limbs.empty()) {
            return;
        }
        const int rest = bits % 32;
        if (rest != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : m_limbs) {
                const std::uint32_t next = limb >> (32 - rest);
                limb = (limb << rest) | carry;
                carry = next;
            }
            if (carry != 0) {
                m_limbs.push_back(carry);
            }
        }
        m_limbs.insert(m_limbs.begin(), static_cast<std::size_t>(bits / 32), 0);
    }

    void shiftRightOne() {
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            const std::uint32_t high = i + 1 < m_limbs.size() ? m_limbs[i + 1] << 31 : 0;
            m_limbs[i] = (m_limbs[i] >> 1) | high;
        }
        trim();
    }

    // Subtracts a number no greater than this one.
    void subtract(const BigNumber& other) {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            const std::uint64_t taken =
                (i < other.m_limbs.size() ? std::uint64_t{other.m_limbs[i]} : 0) + borrow;
            borrow = std::uint64_t{m_limbs[i]} < taken ? 1 : 0;
            m_limbs[i] = static_cast<std::uint32_t>((borrow << 32) + m_limbs[i] - taken);
        }
        trim();
    }

    int compare(const BigNumber& other) const {
        if (m_limbs.size() != other.m_limbs.size()) {
            return m_limbs.size() < other.m_limbs.size() ? -1 : 1;
        }
        for (std::size_t i = m_limbs.size(); i-- > 0;) {
            if (m_limbs[i] != other.m_limbs[i]) {
                return m_limbs[i] < other.m_limbs[i] ? -1 : 1;
            }
        }
        return 0;
    }

    int bitLength() const {
        if (m_limbs.empty()) {
            return 0;
        }
        return 32 * static_cast<int>(m_limbs.size() - 1) + std::bit_width(m_limbs.back());
    }

    // The quotient of this number by the divisor, which must be below 2^63; this number
    // becomes the remainder.
    std::uint64_t divideBy(const BigNumber& divisor) {
        const int shift = bitLength() - divisor.bitLength();
        if (shift < 0) {
            return 0;
        }
        BigNumber shifted = divisor;
        shifted.shiftLeft(shift);
        std::uint64_t quotient = 0;
        for (int bit = shift; bit >= 0; --bit) {
            if (compare(shifted) >= 0) {
                subtract(shifted);
                quotient |= std::uint64_t{1} << bit;
            }
            shifted.shiftRightOne();
        }
        return quotient;
    }

private:
    void trim() {
        while (!m_limbs.empty() && m_limbs.back() == 0) {
            m_limbs.pop_back();
        }
    }

    std::vector<std::uint32_t> m_limbs;
};

BigNumber wholeOf(const std::string& digits) {
    BigNumber number(0);
    for (const char digit : digits) {
        number.multiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
    }
    return number;
}

// What a binary floating-point type holds: its precision in bits, the exponent of its
// smallest step (that of the smallest number below the normal ones) and its largest
// exponent.
template <class Value, class Bits, int Precision, int SmallestStep, int LargestExponent,
          int DecimalsAbove, int DecimalsBelow>
struct BinaryFormat {
    using ValueType = Value;
    using BitsType = Bits;
    static constexpr int precision = Precision;
    static constexpr int smallestStep = SmallestStep;
    static constexpr int largestExponent = LargestExponent;
    // Numbers of at least 10^DecimalsAbove are beyond the range; numbers below
    // 10^DecimalsBelow round to zero.
    static constexpr long decimalsAbove = DecimalsAbove;
    static constexpr long decimalsBelow = DecimalsBelow;
};

using FloatFormat = BinaryFormat<float, std::uint32_t, 24, -149, 127, 39, -46>;
using DoubleFormat = BinaryFormat<double, std::uint64_t, 53, -1074, 1023, 309, -324>;

// The nearest value of the format to the decimal, ties to the even one; nothing when that
// is beyond the range or zero for a number that is not.
template <class Format> std::optional<typename Format::ValueType> nearest(const Decimal& decimal) {
    using Bits = typename Format::BitsType;
    constexpr int kPrecision = Format::precision;
    constexpr std::uint64_t kTop = std::uint64_t{1} << kPrecision;
    const Bits sign = decimal.negative ? Bits{1} << (8 * sizeof(Bits) - 1) : 0;
    if (decimal.digits.empty()) {
        return std::bit_cast<typename Format::ValueType>(sign);
    }
    const long magnitude = static_cast<long>(decimal.digits.size()) + decimal.exponent;
    if (magnitude - 1 >= Format::decimalsAbove || magnitude <= Format::decimalsBelow) {
        return std::nullopt;
    }
    BigNumber numerator = wholeOf(decimal.digits);
    BigNumber denominator(1);
    if (decimal.exponent >= 0) {
        numerator.multiplyByPowerOfTen(decimal.exponent);
    } else {
        denominator.multiplyByPowerOfTen(-decimal.exponent);
    }
    // The number is quotient * 2^step plus a remainder below one step.
    int step = std::max(numerator.bitLength() - denominator.bitLength() - kPrecision,
                        Format::smallestStep);
    std::uint64_t quotient = 0;
    BigNumber remainder(0);
    BigNumber divisor(0);
    while (true) {
        remainder = numerator;
        divisor = denominator;
        if (step < 0) {
            remainder.shiftLeft(-step);
        } else {
            divisor.shiftLeft(step);
        }
        quotient = remainder.divideBy(divisor);
        if (quotient >= kTop) {
            ++step;
        } else if (quotient < kTop / 2 && step > Format::smallestStep) {
            --step;
        } else {
            break;
        }
    }
    remainder.shiftLeft(1);
    const int half = remainder.compare(divisor);
    if (half > 0 || (half == 0 && (quotient & 1) != 0)) {
        ++quotient;
        if (quotient == kTop) {
            quotient /= 2;
            ++step;
        }
    }
    if (quotient == 0) {
        return std::nullopt;
    }
    Bits bits = sign;
    if (quotient >= kTop / 2) {
        const int exponent = step + kPrecision - 1;
        if (exponent > Format::largestExponent) {
            return std::nullopt;
        }
        const auto field = static_cast<Bits>(exponent + Format::largestExponent);
        bits |= (field << (kPrecision - 1)) | static_cast<Bits>(quotient - kTop / 2);
    } else {
        bits |= static_cast<Bits>(quotient); // below the normal numbers: no exponent
    }
    return std::bit_cast<typename Format::ValueType>(bits);
}

// A decimal as the data files write them ("0.2736", "-12.5"): when its digits make a whole
// number of at most 2^24 and at most ten of them follow the point, both that number and the
// power of ten are exact floats, and one division rounds their quotient correctly. Every
// other text is left to the exact reader below, which is far slower.
std::optional<float> shortDecimal(std::string_view item) {
    constexpr std::uint32_t kExactWholes = 1U << 24;
    constexpr std::array<float, 11> kPowersOfTen = {1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F,
                                                    1e6F, 1e7F, 1e8F, 1e9F, 1e10F};
    const bool negative = item.starts_with('-');
    std::size_t at = negative ? 1 : 0;
    std::uint32_t whole = 0;
    std::size_t digits = 0;
    std::size_t point = std::string_view::npos;
    for (; at < item.size(); ++at) {
        const char c = item[at];
        if (c == '.' && point == std::string_view::npos && digits > 0) {
            point = digits;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
        ++digits;
        if (whole > kExactWholes) {
            return std::nullopt;
        }
    }
    const std::size_t fraction = point == std::string_view::npos ? 0 : digits - point;
    if (digits == 0 || (point != std::string_view::npos && fraction == 0) ||
        fraction >= kPowersOfTen.size()) {
        return std::nullopt;
    }
    const float value = static_cast<float>(whole) / kPowersOfTen[fraction];
    return negative ? -value : value;
}

} // namespace

std::optional<float> ReadFloat(std::string_view text) {
    if (const std::optional<float> quick = shortDecimal(text)) {
        return quick;
    }
    const std::optional<Decimal> decimal = readDecimal(text);
    return decimal ? nearest<FloatFormat>(*decimal) : std::nullopt;
}

std::optional<double> ReadDouble(std::string_view text) {
    const std::optional<Decimal> decimal = readDecimal(text);
    return decimal ? nearest<DoubleFormat>(*decimal) : std::nullopt;
}

std::size_t FixedNumberLength(std::string_view text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    Decimal ignored;
    return readMantissa(text, at, ignored) ? at : 0;
}

} // namespace wem
