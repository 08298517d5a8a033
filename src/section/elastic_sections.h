// Bending-stiffness tables of sections given by elastic properties: elastic
// (type 11) and elastic with a plastic moment capacity (type 12).
#pragma once

namespace nelvo {

// Section s of type 11: one straight curve through the origin per thrust, with
// its plot records and report note.
void Write_Elastic_MEI_Records(int s);

// Section s of type 12: elastic up to the plastic moment capacity, then at the
// capacity; also the moment and shear capacity of every node of the section.
void Compute_Elastic_Plastic_Section(int s);

}  // namespace nelvo
