/*
 * Numbers the flags from 0 without gaps, so that a value can index a list kept in the same order.
 * flagCount is worked out from the last name, so Zimbabwe has to stay last for the count to cover
 * them all.
 */
#pragma once

#include <cstdint>

namespace Reelmoor {

// In the order of the countries' two-letter codes, which tables/flags.json lists.
// clang-format off
enum class FlagType : std::uint8_t {
    // The codes set the order, not the names: AD, AE, AF, AG, AI put Andorra at 0 and Anguilla at
    // 4. A name put in between moves every later value up by one, so the list in the table has to
    // change at the same place.
    Andorra, United_Arab_Emirates, Afghanistan, Antigua_and_Barbuda, Anguilla, Albania, Armenia, Angola, Antarctica,
    Argentina, American_Samoa, Austria, Australia, Aruba, Aland_Islands, Azerbaijan, Bosnia_and_Herzegovina,
    Barbados, Bangladesh, Belgium, Burkina_Faso, Bulgaria, Bahrain, Burundi, Benin, Bermuda, Brunei, Bolivia,
    // Switzerland stands between Canada and Chile because its code is CH.
    Brazil, Bahamas, Bhutan, Botswana, Belarus, Belize, Canada, Switzerland, Chile, China, Colombia, Costa_Rica,
    Cuba, Cape_Verde, Cyprus, Czech_Republic, Germany, Djibouti, Denmark, Dominica, Dominican_Republic, Algeria,
    Ecuador, Estonia, Egypt, Spain, Ethiopia, Finland, Fiji, France, Gabon, United_Kingdom, Grenada, Georgia, Ghana,
    Greenland, Gambia, Guinea, Equatorial_Guinea, Greece, Guatemala, Guam, Guyana, Hong_Kong, Honduras, Croatia,
    Haiti, Hungary, Indonesia, Ireland, Israel, India, Iraq, Iran, Iceland, Italy, Jamaica, Jordan, Japan, Kenya,
    Kyrgyzstan, Cambodia, Kiribati, Comoros, Saint_Kitts_and_Nevis, North_Korea, South_Korea, Kuwait, Kazakhstan,
    Laos, Lebanon, Saint_Lucia, Liechtenstein, Sri_Lanka, Liberia, Lesotho, Lithuania, Luxembourg, Latvia, Libya,
    Morocco, Monaco, Moldova, Montenegro, Madagascar, Marshall_Islands, North_Macedonia, Mali, Myanmar, Mongolia,
    Macau, Mauritania, Malta, Mauritius, Maldives, Malawi, Mexico, Malaysia, Mozambique, Namibia, Niger, Nigeria,
    Nicaragua, Netherlands, Norway, Nepal, New_Zealand, Oman, Panama, Peru, Papua_New_Guinea, Philippines, Pakistan,
    Poland, Portugal, Palau, Paraguay, Qatar, Romania, Serbia, Russia, Rwanda, Saudi_Arabia, Solomon_Islands,
    Seychelles, Sudan, Sweden, Singapore, Slovenia, Slovakia, Sierra_Leone, San_Marino, Senegal, Somalia, Suriname,
    South_Sudan, Sao_Tome_and_Principe, El_Salvador, Syria, Thailand, Tajikistan, Timor_Leste, Turkmenistan,
    Tunisia, Tonga, Turkey, Trinidad_and_Tobago, Tuvalu, Tanzania, Ukraine, Uganda, United_States, Uruguay,
    // South_Africa comes this late as ZA. Zimbabwe is 190, which makes flagCount 191, still within
    // the byte that holds a value.
    Uzbekistan, Vatican_City, Venezuela, Vietnam, Vanuatu, Samoa, Yemen, South_Africa, Zambia, Zimbabwe
};
// clang-format on

inline constexpr int flagCount = int(FlagType::Zimbabwe) + 1;

} // namespace Reelmoor
