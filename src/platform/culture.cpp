#include "platform/culture.h"

#include <algorithm>
#include <array>

#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include "engine/base/immortal.h"

namespace lanehop::Culture {
namespace {

/// ISO codes are three letters, and culture names are short.
constexpr int kLongestName = 157;

std::optional<std::string> Utf8(const UChar* text, int32_t length) {
    std::array<char, 256> buffer{};
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(buffer.data(), buffer.size(), &written, text, length, &status);
    if (U_FAILURE(status) || written >= static_cast<int32_t>(buffer.size())) return std::nullopt;
    return std::string(buffer.data(), written);
}

std::optional<std::array<UChar, 4>> IsoCode(std::string_view code) {
    if (code.size() != 3) return std::nullopt;
    std::array<UChar, 4> iso{};
    std::ranges::copy(code, iso.begin());
    return iso;
}

/// "en_US" -> "en-US".
std::string CultureName(std::string name) {
    std::ranges::replace(name, '_', '-');
    return name;
}

std::string IcuName(std::string_view culture) {
    std::string name(culture.substr(0, kLongestName));
    std::ranges::replace(name, '-', '_');
    return name;
}

/// Whether the culture is the one most likely spoken in its region: "en_US" is, "haw_US" is not.
bool IsFirstOfItsRegion(const char* locale, const char* region) {
    std::array<char, 64> likely{}, own{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(("und_" + std::string(region)).c_str(), likely.data(), likely.size(), &status);
    uloc_addLikelySubtags(locale, own.data(), own.size(), &status);
    return U_SUCCESS(status) && std::string_view(likely.data()) == std::string_view(own.data());
}

}  // namespace

const OrderedMap<std::string, std::string>& ByCurrency() {
    struct Table {
        OrderedMap<std::string, std::string> byCurrency;
        Table() {
            // The first culture of the region that issues a currency keeps it against the later ones, so that
            // dollars are written as in the United States, and not as in the last of the 28 regions that pay in
            // them. An ISO code begins with its issuer's region, where it has one.
            OrderedMap<std::string, bool> home;
            for (int32_t i = 0; i < uloc_countAvailable(); ++i) {
                const char* locale = uloc_getAvailable(i);
                std::array<char, 16> region{};
                UErrorCode status = U_ZERO_ERROR;
                // A culture of no region pays in no currency.
                if (uloc_getCountry(locale, region.data(), region.size(), &status) <= 0 || U_FAILURE(status)) continue;
                std::array<UChar, 4> currency{};
                status = U_ZERO_ERROR;
                const int32_t length = ucurr_forLocale(locale, currency.data(), currency.size(), &status);
                if (U_FAILURE(status) || length != 3) continue;
                const auto code = Utf8(currency.data(), length);
                if (!code) continue;
                const bool isHome = code->starts_with(region.data()) && IsFirstOfItsRegion(locale, region.data());
                if (const bool* held = home.Find(*code); held && *held && !isHome) continue;
                byCurrency[*code] = CultureName(locale);
                home[*code] = isHome;
            }
        }
    };
    return Immortal<Table>().byCurrency;
}

std::optional<int> CurrencyDigits(std::string_view currencyCode) {
    const auto iso = IsoCode(currencyCode);
    if (!iso) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const int32_t digits = ucurr_getDefaultFractionDigits(iso->data(), &status);
    return U_FAILURE(status) ? std::nullopt : std::optional<int>(digits);
}

std::optional<std::string> FormatCurrency(std::string_view decimal, std::string_view currencyCode,
                                          std::string_view culture) {
    const auto iso = IsoCode(currencyCode);
    if (!iso) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat* format = unum_open(UNUM_CURRENCY, nullptr, 0, IcuName(culture).c_str(), nullptr, &status);
    if (U_FAILURE(status)) return std::nullopt;
    unum_setTextAttribute(format, UNUM_CURRENCY_CODE, iso->data(), 3, &status);
    std::array<UChar, 128> text{};
    const int32_t length = unum_formatDecimal(format, decimal.data(), static_cast<int32_t>(decimal.size()), text.data(),
                                              text.size(), nullptr, &status);
    unum_close(format);
    if (U_FAILURE(status) || length >= static_cast<int32_t>(text.size())) return std::nullopt;
    return Utf8(text.data(), length);
}

}  // namespace lanehop::Culture
