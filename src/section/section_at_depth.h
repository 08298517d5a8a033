// Pile properties along the pile: the record of the properties at one depth, the
// routine that fills it from the section-property profile, and the assignment of
// nodes to pile sections.
#pragma once

namespace nelvo {

// Properties at the depth last asked for (computation units). Callers copy what
// they need at once: the next call overwrites the record.
struct Section_At_Depth_Table {
  double DiameterAtDepth = 0.0;   // pile width facing the soil
  double InertiaAtDepth = 0.0;    // moment of inertia
  double AreaAtDepth = 0.0;       // cross-section area
  double EIAtDepth = 0.0;         // elastic bending stiffness E * I
  double SecondDimAtDepth = 0.0;  // embedded pole: the pole diameter (for stress)
};
extern Section_At_Depth_Table Section_At_Depth;

// Fills Section_At_Depth for depth x along the pile below the head, by linear
// interpolation in the section-property profile; elastic sections (types 11, 12)
// are recomputed from their shape between profile points. Records no error.
void Set_Section_Properties_At_Depth(double x);

// Builds i_SectionOfNode and the first and last node of every section from the
// current XNode grid of n nodes. A node on a section boundary belongs to the
// section above.
void Assign_Nodes_To_Sections(int n);

// Slope and intercept of the straight line through (x1, y1) and (x2, y2); a line
// with y1 = y2 has slope 0 and intercept y1 whatever x1 and x2 are.
void Compute_Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope,
                                     double& intercept);

}  // namespace nelvo
