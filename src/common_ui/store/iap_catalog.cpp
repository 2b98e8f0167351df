/*
 * Derives everything about a product from its enumerator's name: the store id is the name itself,
 * and the dollars in it give both the fallback price and the VIP points. Removing ads has no
 * number in its name, so it is handled apart. OfferTitle is separate and turns an offer's code
 * name into words.
 */
#include "common_ui/store/iap_catalog.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace lanehop {
namespace {

constexpr int kRemoveAdsVipPoints = 5;
constexpr char kRemoveAdsPrice[] = "$4.99";

/// N in inapp_N_usd: the first run of digits in the name.
int DollarsOf(std::string_view name) {
    const auto first = name.find_first_of("0123456789");
    if (first == std::string_view::npos) return 0;
    int dollars = 0;
    // Reading stops at the first character that is no digit, so "inapp_10_usd" gives 10.
    std::from_chars(name.data() + first, name.data() + name.size(), dollars);
    return dollars;
}

}  // namespace

const std::vector<IAPCatalog::Product>& IAPCatalog::ListProduct() {
    static const std::vector<Product> products = [] {
        std::vector<Product> list;
        // Walks the described enumerators, so a new member must also be named in
        // BOOST_DESCRIBE_NESTED_ENUM, or this list and Find will not know it.
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
            const int id = static_cast<int>(member.value);
            list.push_back({member.name, member.value == Enum::inapp_remove_ads ? 1 : 0, id});
        });
        return list;
    }();
    return products;
}

std::string IAPCatalog::Name(Enum product) { return boost::describe::enum_to_string(product, ""); }

std::optional<IAPCatalog::Enum> IAPCatalog::Find(std::string_view productId) {
    // The match is exact, case included. The copy into a string supplies the terminating null that
    // a string_view need not have.
    Enum product{};
    if (productId.empty() || !boost::describe::enum_from_string(std::string(productId).c_str(), product))
        return std::nullopt;
    return product;
}

std::string IAPCatalog::OfferTitle(std::string_view detail) {
    // Words start at a capital after a small letter, at a digit, or after an underscore; "IAP" only says how it is
    // paid.
    std::vector<std::string> words;
    for (std::size_t i = 0; i < detail.size(); ++i) {
        const char c = detail[i];
        if (c == '_') {
            words.emplace_back();
            continue;
        }
        const char before = i > 0 ? detail[i - 1] : '_';
        const bool starts =
            words.empty() ||
            (std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(before))) ||
            (std::isdigit(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(before)));
        // An underscore has already begun an empty word, which is filled here instead of adding
        // another. "RevivalPack_2" thus gives "Revival", "Pack" and "2".
        if (starts && (words.empty() || !words.back().empty())) words.emplace_back();
        words.back() += c;
    }
    // Empty words come from doubled or trailing underscores.
    std::erase_if(words, [](const std::string& word) { return word.empty() || word == "IAP"; });
    // "PackGold" reads as "Gold Pack".
    if (words.size() > 1 && words.front() == "Pack") std::rotate(words.begin(), words.begin() + 1, words.end());
    return fmt::format("{}", fmt::join(words, " "));
}

std::string IAPCatalog::DefaultPrice(Enum product) {
    if (product == Enum::inapp_remove_ads) return kRemoveAdsPrice;
    return fmt::format("${:.2f}", static_cast<float>(DollarsOf(Name(product))) - 0.01f);
}

int IAPCatalog::GetVipPoint(std::string_view packID) {
    const std::optional<Enum> product = Find(packID);
    // Without this check any text with digits in it would earn points.
    if (!product) return 0;
    return *product == Enum::inapp_remove_ads ? kRemoveAdsVipPoints : DollarsOf(packID);
}

}  // namespace lanehop
