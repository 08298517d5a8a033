// Closed form of a free-free beam of finite length on a Winkler foundation
// (EI y'''' + k y = 0), loaded by a lateral force H at x = 0: the reference for
// the elastic pile in elastic subgrade. Hetenyi's general solution
//   y = e^{bx}(C1 cos bx + C2 sin bx) + e^{-bx}(C3 cos bx + C4 sin bx),
// b = (k / 4EI)^(1/4), with y''(0) = 0, EI y'''(0) = H, y''(L) = y'''(L) = 0.
#pragma once

#include <array>
#include <cmath>
#include <complex>
#include <utility>

namespace nelvo::test {

class Finite_Beam {
 public:
  Finite_Beam(double ei, double k, double length, double h) : ei_(ei), b_(std::pow(k / (4.0 * ei), 0.25)) {
    // Rows: y''(0), y'''(0), y''(L), y'''(L); right side 0, H/EI, 0, 0.
    std::array<std::array<double, 5>, 4> a{};
    const std::pair<double, int> rows[4] = {{0.0, 2}, {0.0, 3}, {length, 2}, {length, 3}};
    for (int r = 0; r < 4; ++r)
      for (int j = 0; j < 4; ++j) a[r][j] = Basis(j, rows[r].first, rows[r].second);
    a[1][4] = h / ei;
    for (int c = 0; c < 4; ++c) {  // Gauss elimination with partial pivoting
      int p = c;
      for (int r = c + 1; r < 4; ++r)
        if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
      std::swap(a[c], a[p]);
      for (int r = 0; r < 4; ++r) {
        if (r == c) continue;
        const double f = a[r][c] / a[c][c];
        for (int j = c; j < 5; ++j) a[r][j] -= f * a[c][j];
      }
    }
    for (int j = 0; j < 4; ++j) c_[j] = a[j][4] / a[j][j];
  }
  // n-th derivative of y at x.
  double D(double x, int n) const {
    double s = 0.0;
    for (int j = 0; j < 4; ++j) s += c_[j] * Basis(j, x, n);
    return s;
  }
  double Deflection(double x) const { return D(x, 0); }
  double Moment(double x) const { return ei_ * D(x, 2); }
  double Beta() const { return b_; }

 private:
  // n-th derivative of basis function j: the real and imaginary parts of
  // r^n e^{rx} with r = b(1 + i) (j = 0, 1) and r = b(-1 + i) (j = 2, 3).
  double Basis(int j, double x, int n) const {
    const std::complex<double> r = j < 2 ? std::complex<double>(b_, b_) : std::complex<double>(-b_, b_);
    const std::complex<double> g = std::pow(r, n) * std::exp(r * x);
    return j % 2 == 0 ? g.real() : g.imag();
  }
  double ei_;
  double b_;
  std::array<double, 4> c_{};
};

}  // namespace nelvo::test
