// Edit-descriptor formatter (placeholder until the full forms land).
#include "report_io/format.h"

#include "report_io/files.h"

namespace nelvo {

std::string Fmt_I(int64_t value, int, int) { return std::to_string(value); }
std::string Fmt_F(double value, int, int, char) { return std::to_string(value); }
std::string Fmt_ES(double value, int, int, char) { return std::to_string(value); }
std::string Fmt_L(bool value, int) { return value ? "T" : "F"; }
std::string Fmt_A(std::string_view text, int) { return std::string(text); }

Line::Line(Out_File& file) : file_(file), decimal_(file.Decimal()) {}
void Line::put(const std::string& s) { buf_ += s; pos_ = buf_.size(); }
Line& Line::A(std::string_view text, int w) { put(Fmt_A(text, w)); return *this; }
Line& Line::I(int64_t v, int w, int m) { put(Fmt_I(v, w, m)); return *this; }
Line& Line::F(double v, int w, int d) { put(Fmt_F(v, w, d, decimal_)); return *this; }
Line& Line::ES(double v, int w, int d) { put(Fmt_ES(v, w, d, decimal_)); return *this; }
Line& Line::L(bool v, int w) { put(Fmt_L(v, w)); return *this; }
Line& Line::X(int n) { put(std::string(n, ' ')); return *this; }
Line& Line::T(int) { return *this; }
void Line::end() { file_.Append(buf_); file_.Close_Line(); }
void Line::open() { file_.Append(buf_); }

}  // namespace nelvo
