// Sums of cross products over the usable records, for the normal equations
// of the correlation and regression windows.
#include <cmath>

#include "core/mat.h"
#include "core/setup.h"

// Fills indices 0 to n, where index 0 stands for a constant 1, so `matrix[0][0]` counts the usable
// records and the rest of row 0 holds plain sums. One variable with values 2 and 3 gives rows (2,
// 5) and (5, 13). With fewer than `minimum` records the result is false, but the sums are filled
// in all the same.
bool tsetup::maakkruisproducten(Mat::tmatrix& matrix, Mat::tvector& vector, int32_t& aantal, int32_t minimum,
                                const std::vector<tvariabele*>& variabelen)
{
    const int32_t n = static_cast<int32_t>(variabelen.size());
    if (matrix.n < n || vector.n < n)
        throw RangeError("Matrix te klein voor de variabelen");
    matrix.wis();
    vector.wis();
    Mat::tvector x(n);
    x[0] = 1;
    aantal = 0;
    for (const auto& p : personen->items()) {
        bool bruikbaar = p->meetellen;
        // One null variable or failed `geefgetal` drops the whole record from the sums.
        for (int32_t k = 0; bruikbaar && k < n; ++k)
            bruikbaar = variabelen[static_cast<size_t>(k)] && geefgetal(*variabelen[static_cast<size_t>(k)], p.get(), x[k + 1]);
        p->kruisgebruikt = bruikbaar;
        if (!bruikbaar)
            continue;
        ++aantal;
        for (int32_t i = 0; i <= n; ++i) {
            vector[i] += x[i];
            Mat::tvector& rij = matrix[i];
            for (int32_t j = i; j <= n; ++j)
                rij[j] += x[i] * x[j];
        }
    }
    for (int32_t i = 0; i <= n; ++i)
        for (int32_t j = i; j <= n; ++j)
            if (!std::isfinite(matrix[i][j]))
                throw OverflowError("Overloop bij het berekenen van de kruisproducten");
    const bool genoeg = aantal >= minimum;
    // Only j >= i was summed; the lower half follows by symmetry.
    for (int32_t i = 0; i <= n; ++i)
        for (int32_t j = i + 1; j <= n; ++j)
            matrix[j][i] = matrix[i][j];
    return genoeg;
}
