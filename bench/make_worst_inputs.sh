#!/bin/sh
# Writes the two worst-size benchmark inputs into DIR (made when missing):
#   worst_core.nelvo  20 reinforced-concrete sections, 100 load cases each with its own axial
#                     thrust, 500 pile increments, six soil models in six layers;
#   worst_all.nelvo   the same with the pile-length study on every case, the pile-head stiffness
#                     matrix, a pushover and a buckling analysis.
# Every value follows from the section, layer or case number, so that two runs write the same
# files and the benchmark times and golden outputs of two builds compare.
#   bench/make_worst_inputs.sh DIR
set -eu
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 64; }
mkdir -p "$1"
# The input wants a decimal point whatever the user's locale.
LC_ALL=C
export LC_ALL

write_input() {  # all(0|1) file
  awk -v all="$1" 'BEGIN {
    print "NELVOP9"
    print "TITLE"
    print "Worst-size benchmark input: 20 reinforced-concrete sections, 100 load cases, 500 increments"
    print "Six soil layers: soft clay, stiff clay with free water, sand, API sand, stiff clay, weak rock"
    print (all ? "Drivers: length study on every case, stiffness, pushover, buckling" : "Drivers: none")
    print "US customary units"
    print "Written by bench/make_worst_inputs.sh"

    print "OPTIONS"
    print "Units USCS"
    print "UseLRFD NO"
    print "ComputeEIOnly NO"
    print "Loading STATIC"
    print "UsePYModifiers NO"
    print "UseTipShear NO"
    print "UseDistributedLoading NO"
    print "UseSoilMovement NO"
    yes_no = all ? "YES" : "NO"
    print "ComputeKmatrix " yes_no
    print "ComputePushover " yes_no
    print "ComputePileBuckling " yes_no
    print "ComputeInteraction NO"
    print "NumberPileIncrements"; print 500
    print "IterationsLimit"; print 500
    print "ConvergenceTolerance"; print "0.00001"
    print "MaxDeflectionLimit"; print "100.0"
    print "PrintPYCurves NO"
    # Every node printed: writing the report is part of the cost.
    print "PrintSummaryOnly NO"; print 1
    print "PrintNarrowReport NO"
    print "END OPTIONS"

    # A 100 ft shaft of 36 in in 5 ft sections; strength, bar size and bar count change from one
    # section to the next so that no two moment-curvature curves are alike.
    print "SECTIONS"
    print 20
    for (k = 1; k <= 20; k++) {
      print k
      print 1
      print "5.0"
      print "0.0"
      print "36.0"
      printf "%.1f\n", 4000 + 50 * ((3 * k) % 5)
      print "0.75"
      print "Use default concrete tensile strength"
      print "Use internal stress-strain curve for concrete"
      print "Rebar Arrangement Not Same As Section Above"
      print "Rebar in circle"
      print "60000.0"
      print "29000000.0"
      print 12 + (k - 1) % 10
      print 1
      if (k % 2) { print "1.128"; print "1.00" } else { print "1.27"; print "1.27" }
      print "3.0"
      print "0.0"
    }

    # Model, top and bottom depth (ft), then the parameters at the top and at the bottom, each
    # line starting with the effective unit weight (pcf).
    print "SOIL LAYERS"
    print 6
    print "1, 0.0, 12.0"
    print "52.0, 350.0, 0.02"
    print "52.0, 550.0, 0.02"
    print "3, 12.0, 28.0"
    print "56.0, 1400.0, 0.007, 500.0"
    print "56.0, 2200.0, 0.005, 1000.0"
    print "6, 28.0, 45.0"
    print "58.0, 32.0, 60.0"
    print "58.0, 34.0, 60.0"
    print "7, 45.0, 62.0"
    print "60.0, 35.0, 90.0"
    print "60.0, 37.0, 90.0"
    print "4, 62.0, 80.0"
    print "62.0, 2500.0, 0.005"
    print "62.0, 3200.0, 0.004"
    print "10, 80.0, 110.0"
    print "70.0, 1000.0, 100000.0, 50.0, 0.0005"
    print "70.0, 1000.0, 120000.0, 60.0, 0.0005"

    # The five pile-head conditions in turn, growing every five cases; no two thrusts alike.
    print "LOADING"
    print 100
    study = all ? 0 : 1
    for (i = 1; i <= 100; i++) {
      type = (i - 1) % 5 + 1
      g = int((i - 1) / 5)
      thrust = 9500 * i + 500 * (i % 7)
      if (type == 1)      { v1 = sprintf("%.1f", 9000 + 2100 * g); v2 = sprintf("%.1f", 150000 + 10000 * g) }
      else if (type == 2) { v1 = sprintf("%.1f", 14000 + 2100 * g); v2 = "0.0" }
      else if (type == 3) { v1 = sprintf("%.1f", 14000 + 2100 * g); v2 = "4000000000.0" }
      else if (type == 4) { v1 = sprintf("%.3f", 0.04 + 0.01 * g); v2 = "0.0" }
      else                { v1 = sprintf("%.3f", 0.04 + 0.01 * g); v2 = "0.0" }
      printf "%d, %d, %s, %s, %.1f, %d\n", i, type, v1, v2, thrust, study
    }

    if (all) {
      # Method 2, 101 points, distribution 1, largest deflection (in) and rotation (rad).
      print "FOUNDATION STIFFNESS"
      print 2; print 101; print 1; print "0.5"; print "0.002"
      # Head condition, distribution, points, largest and least deflection (in), thrust (lb).
      print "PILE PUSHOVER ANALYSIS DATA"
      print 2; print 1; print 101; print "1.2"; print "0.01"; print "120000.0"
      # Head condition, axial loads, shear, moment, slope, rotational stiffness, largest thrust.
      print "PILE BUCKLING ANALYSIS DATA"
      print 0; print 101; print "12000.0"; print "0.0"; print "0.0"; print "0.0"; print "1800000.0"
    }
    print "END"
  }' >"$2"
}

write_input 0 "$1/worst_core.nelvo"
write_input 1 "$1/worst_all.nelvo"
