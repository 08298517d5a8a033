// Line reader of the input data file.
#include "input/input_file.h"

#include <sys/stat.h>

#include <cstdio>

namespace nelvo {

namespace {
struct Input_File_State {
  FILE* fp = nullptr;
  int line_number = 0;
  std::string last_line;  // the line last read, as Input_Read_Line returned it
};
Input_File_State Input_File;  // the one input data file of the library
Input_File_State& state() { return Input_File; }
}  // namespace

bool Open_Input_File(const std::string& path) {
  Close_Input_File();
  state().fp = std::fopen(path.c_str(), "rb");
  state().line_number = 0;
  state().last_line.clear();
  // A directory opens for reading here but has no lines: it is no input file.
  struct stat st {};
  if (state().fp != nullptr && fstat(fileno(state().fp), &st) == 0 && S_ISDIR(st.st_mode)) Close_Input_File();
  return state().fp != nullptr;
}

void Close_Input_File() {
  if (state().fp != nullptr) std::fclose(state().fp);
  state().fp = nullptr;
}

bool Input_Read_Line(std::string& line) {
  line.clear();
  FILE* fp = state().fp;
  if (fp == nullptr) return false;
  int c = std::fgetc(fp);
  if (c == EOF) return false;
  // Characters beyond column 256 are read and dropped, so any line length is safe.
  while (c != EOF && c != '\n') {
    if (line.size() < kInputLineLength + 1) line.push_back(static_cast<char>(c));
    c = std::fgetc(fp);
  }
  if (!line.empty() && line.back() == '\r' && line.size() <= kInputLineLength + 1) line.pop_back();
  if (line.size() > kInputLineLength) line.resize(kInputLineLength);
  ++state().line_number;
  state().last_line = line;
  return true;
}

int Input_Line_Number() { return state().line_number; }

const std::string& Input_Last_Line() { return state().last_line; }

}  // namespace nelvo
