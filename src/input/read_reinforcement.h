// Readers of the concrete, reinforcing bars and prestressing strands of the
// section being read (Run_State.i_Section).
#pragma once

namespace nelvo {
void Read_Concrete_Properties();
void Read_Rebar();
void Read_Strands();
}
