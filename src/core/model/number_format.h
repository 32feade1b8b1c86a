#pragma once

#include <string>
#include <string_view>

namespace zkr {

// The general number format of the program's texts ("Probability: 0.0312", "Diagram Size:
// 500x500"): at most 15 significant digits, no trailing zeros, a leading zero before the
// decimal separator (0.5), "0" for zero of either sign.
//
// The exponent form ("1E-05", "1.5E+20") begins where C's "%.15G" begins it: when the decimal
// exponent of the value rounded to 15 significant digits is below -4 or 15 and above. So 0.0001
// prints as "0.0001" but 0.00009 as "9E-05", and 999999999999999 prints in full but 1E+15 as
// "1E+15". The exponent has a sign and at least two digits. Infinities and NaN print as "inf",
// "-inf" and "nan".
std::string formatGeneralNumber(double value, std::string_view decimalSeparator);

// The same with the decimal separator of the current C locale (std::localeconv), which a Qt
// program sets from the user's regional settings at start-up.
std::string formatGeneralNumber(double value);

// The decimal separator of the current C locale ("." when it names none).
std::string decimalSeparator();

}  // namespace zkr
