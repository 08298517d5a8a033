// Stress of one slice under each material law. The stress routines that fill
// the slice tables and the force-only evaluation of the neutral-axis search
// both take their stresses from here, so that the two give the same numbers.
#pragma once

#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nelvo::laws {

// Concrete crushes at this compressive strain; beyond it a token stress remains.
inline constexpr double kEpsCrush = 0.0038;
inline constexpr double kResidualStress = 0.001;

// Parabola f'c (2r - r^2) with r = eps / eps0, signed as the strain.
inline double Parabola(double eps, double fc, double eps0) {
  const double r = std::fabs(eps / eps0);
  const double s = fc * (2.0 * r - r * r);
  return eps < 0.0 ? -s : s;
}

// The constants of the section concrete law.
struct Concrete_Law {
  double fc = 0.0, eps0 = 0.0, ft = 0.0;
  double drop = 0.0;  // 0.15 f'c, lost between eps0 and crushing
  double span = 0.0;  // crushing strain less eps0
};

inline Concrete_Law Make_Concrete_Law(double fc, double eps0, double ft) {
  return {fc, eps0, ft, 0.15 * fc, kEpsCrush - eps0};
}

// Section concrete at a strain eps that is not a tension (eps <= 0 false): the
// parabola up to eps0, then a straight line from f'c to 0.85 f'c at crushing.
inline double Concrete_In_Compression(const Concrete_Law& law, double eps) {
  if (eps <= kEpsCrush) {
    if (eps / law.eps0 < 1.0) return Parabola(eps, law.fc, law.eps0);
    return law.fc - law.drop * (eps - law.eps0) / law.span;
  }
  return kResidualStress;
}

#if defined(__SSE2__)
// Concrete_In_Compression of two slices at once, in packed operations that
// give each slice the same result as the single ones (a branch taken by
// mask); false, with nothing done, unless both strains are compressive.
// Where the divider sets the pace, two slices cost about as much as one.
inline bool Concrete_In_Compression_Pair(const Concrete_Law& law, __m128d eps, __m128d& sigma) {
  if (_mm_movemask_pd(_mm_cmpgt_pd(eps, _mm_setzero_pd())) != 3) return false;
  const auto pick = [](__m128d mask, __m128d yes, __m128d no) {
    return _mm_or_pd(_mm_and_pd(mask, yes), _mm_andnot_pd(mask, no));
  };
  const __m128d eps0 = _mm_set1_pd(law.eps0), fc = _mm_set1_pd(law.fc);
  const __m128d q = _mm_div_pd(eps, eps0);
  const __m128d r = _mm_and_pd(q, _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL)));
  __m128d s = _mm_mul_pd(fc, _mm_sub_pd(_mm_mul_pd(_mm_set1_pd(2.0), r), _mm_mul_pd(r, r)));
  const __m128d rising = _mm_cmplt_pd(q, _mm_set1_pd(1.0));
  if (_mm_movemask_pd(rising) != 3) {
    const __m128d line =
        _mm_sub_pd(fc, _mm_div_pd(_mm_mul_pd(_mm_set1_pd(law.drop), _mm_sub_pd(eps, eps0)), _mm_set1_pd(law.span)));
    s = pick(rising, s, line);
  }
  sigma = pick(_mm_cmple_pd(eps, _mm_set1_pd(kEpsCrush)), s, _mm_set1_pd(kResidualStress));
  return true;
}
#endif

// Elastic-perfectly plastic steel; raises `yielded` at the yield stress.
inline double Steel_Elastic_Plastic(double E, double fy, double eps, bool& yielded) {
  double sigma = E * eps;
  if (sigma > fy) {
    sigma = fy;
    yielded = true;
  } else if (sigma < -fy) {
    sigma = -fy;
    yielded = true;
  }
  return sigma;
}

}  // namespace nelvo::laws
