#pragma once
// The one-variable request that nearly every analysis makes: the suitable
// variables of the current data set; none is refused with a message, a
// single one is taken without asking, and only a real choice shows the
// picker.
#include <cstdint>
#include <functional>
#include <string>

#include "core/setup.h"

// How many candidates a request has, and so what it does.
enum class tkandidaten { geen, een, meer };
tkandidaten telkandidaten(const tkeuzelijst& lijst);

// The picker, shown on the candidates; gives the chosen variable or null
// when the user cancelled.
using tkiezer = std::function<tvariabele*(const tkeuzelijst& kandidaten)>;
// A caller's own test that drops candidates after the fill.
using tkandidaatfilter = std::function<bool(const tvariabele& v)>;

// The message of a request without candidates, for the window to show as a
// warning.
inline constexpr const char* geengeschiktetekst = "Geen geschikte variabelen";

// The rule on a list the caller made: null with `geengeschiktetekst` in
// `melding` for none, the one candidate, else what `kies` gives (`melding`
// empty then).
tvariabele* kiesuitkandidaten(const tkeuzelijst& lijst, const tkiezer& kies, std::string& melding);

// The request on `d` with the type mask and the fewest values a candidate
// needs: null with `geengeschiktetekst` in `melding` when none suits, the one
// candidate when there is one, else what `kies` gives.
tvariabele* vraageenvariabele(tsetup& d, uint16_t masker, int32_t minimum, const tkiezer& kies, std::string& melding,
                              const tkandidaatfilter& filter = {});
