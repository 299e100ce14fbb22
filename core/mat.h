#pragma once
// Vectors and square matrices of 80-bit reals indexed 0..n (n at most 1000),
// and the inverse of a symmetric positive-definite matrix for the normal
// equations of the regressions.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/ext80.h"

namespace Mat {

// Highest index a vector or matrix can have.
inline constexpr int32_t maxindex = 1000;

class tvector {
public:
    // n + 1 values, all 0; n from -1 (empty) to maxindex, else RangeError.
    explicit tvector(int32_t n);
    void wis();
    // Range-checked against 0..n: RangeError outside.
    ext& operator[](int32_t i);
    const ext& operator[](int32_t i) const;
    ext* data() { return waarden.data(); }
    const ext* data() const { return waarden.data(); }

    const int32_t n;

private:
    std::vector<ext> waarden;
};

// n + 1 rows of dimension n; element (i, j) is value j of row i.
class tmatrix {
public:
    explicit tmatrix(int32_t n);
    void wis();
    tvector& operator[](int32_t i);
    const tvector& operator[](int32_t i) const;
    int32_t count() const { return n + 1; }

    const int32_t n;

private:
    std::vector<tvector> rijen;
};

} // namespace Mat

// Inverse of the leading block 0..n of the symmetric positive-definite a
// (only its upper triangle is read) into r, by Cholesky factorisation.
// False when a is not positive definite, a pivot is zero, a block index is
// out of range or the arithmetic overflows; r is then all zero.
bool inverteermatrix(int32_t n, const Mat::tmatrix& a, Mat::tmatrix& r);

// Kept for the regression code, which calls it after each stage; no effect.
void matrixleeg(const Mat::tmatrix& m);

// Replaces the seven work objects of a fit by fresh zero ones of dimension n.
void maakwerkruimte(int32_t n, std::unique_ptr<Mat::tmatrix>& m1, std::unique_ptr<Mat::tmatrix>& m2,
                    std::unique_ptr<Mat::tvector>& v1, std::unique_ptr<Mat::tvector>& v2,
                    std::unique_ptr<Mat::tvector>& v3, std::unique_ptr<Mat::tvector>& v4,
                    std::unique_ptr<Mat::tvector>& v5);
