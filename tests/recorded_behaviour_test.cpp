// The generated programs behave exactly as the ones argloom generated before
// the present shape of its generated source: for the fixtures, the examples
// and a few random descriptions, each with and without the two readers and
// the embedded getopt, a table of command lines, configuration files and
// strings gives the standard output, standard error and status recorded from
// the code before (see recorded/README.md). A program prints the
// whole struct after each successful parse, and what it saves.
//
// ARGLOOM_RECORD_WITH=/path/to/old/argloom writes the records instead of
// checking them; it is only ever run with a build of that earlier code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace fs = std::filesystem;

namespace {

const std::string records_dir = "recorded";

// The ways a description is generated: the program parses its command line,
// or with the readers first a configuration file or a string.
struct variant {
  std::string name;
  std::vector<std::string> tool_args;
  bool readers;
};
const std::vector<variant> variants = {
    {"plain", {"--unamed-opts"}, false},
    {"readers",
     {"--unamed-opts", "--conf-parser", "--string-parser", "--include-getopt",
      "--no-handle-error"},
     true},
};

// One run: the arguments after argv[0], and the configuration file it reads.
struct run_case {
  std::vector<std::string> args;
  std::string config;  // written to run.conf when args start with --@config
  std::string out, err;
  int status = 0;
};

struct record {
  std::string description;  // relative to the source tree
  std::string variant;
  bool generated = true;  // false: argloom refused the description
  bool built = true;      // the program compiled (not part of the record)
  std::vector<run_case> runs;
};

// Records hold texts with their lengths, so any byte can be in them.
void put(std::ostream &out, const std::string &key, const std::string &text) {
  out << key << ' ' << text.size() << '\n' << text << '\n';
}

bool get(std::istream &in, const std::string &key, std::string &text) {
  std::string word;
  size_t size = 0;
  if (!(in >> word >> size) || word != key || in.get() != '\n') return false;
  text.assign(size, '\0');
  in.read(&text[0], static_cast<std::streamsize>(size));
  return in.gcount() == static_cast<std::streamsize>(size) && in.get() == '\n';
}

std::string write_record(const record &r) {
  std::ostringstream out;
  put(out, "description", r.description);
  put(out, "variant", r.variant);
  put(out, "generated", r.generated ? "yes" : "no");
  put(out, "runs", std::to_string(r.runs.size()));
  for (const run_case &run : r.runs) {
    put(out, "args", std::to_string(run.args.size()));
    for (const std::string &arg : run.args) put(out, "arg", arg);
    put(out, "config", run.config);
    put(out, "out", run.out);
    put(out, "err", run.err);
    put(out, "status", std::to_string(run.status));
  }
  return out.str();
}

bool read_record(std::istream &in, record &r) {
  std::string generated, count, number;
  if (!get(in, "description", r.description) || !get(in, "variant", r.variant) ||
      !get(in, "generated", generated) || !get(in, "runs", count))
    return false;
  r.generated = generated == "yes";
  for (unsigned long i = std::stoul(count); i > 0; --i) {
    run_case run;
    if (!get(in, "args", number)) return false;
    for (unsigned long j = std::stoul(number); j > 0; --j) {
      std::string arg;
      if (!get(in, "arg", arg)) return false;
      run.args.push_back(arg);
    }
    if (!get(in, "config", run.config) || !get(in, "out", run.out) ||
        !get(in, "err", run.err) || !get(in, "status", number))
      return false;
    run.status = std::stoi(number);
    r.runs.push_back(run);
  }
  return true;
}

// What the description says about one option, read loosely from its text:
// enough to write command lines that reach every kind of storage.
struct option_info {
  std::string long_name;
  char short_name = 0;
  std::string type;  // "", "flag", "string", "int", ...
  std::string first_value;
  bool multiple = false;
};

std::vector<option_info> options_of(const std::string &loom) {
  static const std::regex option_line(
      R"re((?:^|\n)\s*(?:option|groupoption|modeoption)\s+"([^"\\]*)"\s+(\S)([^\n]*))re");
  static const std::regex type_word(
      R"re(\s(flag|string|int|short|long|float|double|longdouble|longlong|enum)\b)re");
  static const std::regex values(R"re(values\s*=\s*"([^"\\]*)")re");
  std::vector<option_info> options;
  for (auto it = std::sregex_iterator(loom.begin(), loom.end(), option_line);
       it != std::sregex_iterator(); ++it) {
    option_info option;
    option.long_name = (*it)[1];
    const std::string letter = (*it)[2];
    if (letter != "-") option.short_name = letter[0];
    const std::string rest = (*it)[3];
    std::smatch m;
    if (std::regex_search(rest, m, values)) {
      option.first_value = m[1];
      option.type = "string";
    }
    if (std::regex_search(rest, m, type_word)) option.type = m[1];
    option.multiple = rest.find("multiple") != std::string::npos;
    options.push_back(option);
  }
  return options;
}

// Arguments that reach every path of one option's storage.
std::vector<std::vector<std::string>> option_runs(const option_info &o) {
  const std::string l = "--" + o.long_name;
  std::vector<std::vector<std::string>> runs;
  if (o.type.empty() || o.type == "flag") {
    runs = {{l}, {l, l}, {l + "=x"}};
    if (o.short_name) runs.push_back({std::string("-") + o.short_name});
    return runs;
  }
  if (!o.first_value.empty()) {
    runs = {{l + "=" + o.first_value}, {l, o.first_value.substr(0, 1)}, {l + "=nope"},
            {l + "=" + o.first_value, l + "=" + o.first_value}};
  } else if (o.type == "string") {
    runs = {{l + "=text"}, {l, "two words"}, {l + "="}, {l + "=a", l + "=b,c"}};
  } else {
    runs = {{l + "=12"}, {l, "-3"}, {l + "=0x1F"}, {l + "=abc"}, {l + "=7z"},
            {l + "=99999999999999999999"}, {l + "=1", l + "=2"}};
    if (o.type == "float" || o.type == "double" || o.type == "longdouble")
      runs.push_back({l + "=2.5e3"});
  }
  runs.push_back({l});
  if (o.short_name) runs.push_back({std::string("-") + o.short_name + "5"});
  return runs;
}

// The value a configuration file or a string gives the option.
std::string sample_value(const option_info &o) {
  if (!o.first_value.empty()) return o.first_value;
  if (o.type == "string") return "some text";
  return "4";
}

std::vector<run_case> runs_for(const std::string &loom, bool readers) {
  std::vector<std::vector<std::string>> args = {
      {"--@init"}, {}, {"--help"}, {"--full-help"}, {"--detailed-help"}, {"--version"}, {"-h"},
      {"-V"}, {"--nosuch"}, {"-Z"}, {"--help=x"}, {"in1", "--", "-in2"}};
  const std::vector<option_info> options = options_of(loom);
  std::vector<std::string> everything, words;
  std::string config;
  for (const option_info &o : options) {
    for (const auto &run : option_runs(o)) args.push_back(run);
    const bool takes_value = !o.type.empty() && o.type != "flag";
    if (o.long_name == "help" || o.long_name == "version" || o.long_name == "full-help" ||
        o.long_name == "detailed-help")
      continue;
    if (takes_value) {
      everything.push_back("--" + o.long_name + "=" + sample_value(o));
      words.push_back("--" + o.long_name + "='" + sample_value(o) + "'");
      config += o.long_name + " = \"" + sample_value(o) + "\"\n";
    } else {
      everything.push_back("--" + o.long_name);
      words.push_back("--" + o.long_name);
      config += o.long_name + "\n";
    }
  }
  args.push_back(everything);
  std::vector<run_case> runs;
  for (auto &a : args) runs.push_back({a, "", "", "", 0});
  if (readers) {
    std::string line;
    for (const std::string &w : words) line += (line.empty() ? "" : " ") + w;
    runs.push_back({{"--@string", line}, "", "", "", 0});
    runs.push_back({{"--@string", line + " in1"}, "", "", "", 0});
    runs.push_back({{"--@config", "run.conf"}, config, "", "", 0});
    runs.push_back({{"--@config", "run.conf", "in1"}, config + "nosuch = 1\n", "", "", 0});
    if (!options.empty())
      runs.push_back({{"--@config", "run.conf", "--" + options.back().long_name}, config, "",
                      "", 0});
  }
  return runs;
}

// The struct's fields, read from the generated header by a route of their
// own: the declarations between the struct's braces (the branch without long
// long where the header has two).
std::string field_dumper(const std::string &header) {
  const std::string start = "struct argloom_args_info\n{\n";
  size_t begin = header.find(start);
  if (begin == std::string::npos) return "";
  begin += start.size();
  const size_t end = header.find("\n} ;", begin);
  std::istringstream lines(header.substr(begin, end - begin));
  static const std::regex field(R"re(^\s*(.*?[\s*])(\w+)\s*;)re");
  std::string code, line;
  bool skipping = false;
  while (std::getline(lines, line)) {
    if (line.find("#if") != std::string::npos) { skipping = true; continue; }
    if (line.find("#else") != std::string::npos) { skipping = false; continue; }
    if (line.find("#endif") != std::string::npos) { skipping = false; continue; }
    std::smatch m;
    const std::string decl = line.substr(0, line.find("/*"));
    if (skipping || !std::regex_search(decl, m, field)) continue;
    std::string type = m[1];
    type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
    const std::string name = m[2];
    const std::string f = "a->" + name;
    const bool array = type.back() == '*' && type != "char*" && type != "constchar*";
    std::string element = array ? type.substr(0, type.size() - 1) : type;
    std::string count;
    if (array) {
      const size_t cut = name.rfind('_');
      count = name == "inputs" ? "a->inputs_num" : "a->" + name.substr(0, cut) + "_given";
    }
    std::string format, value = array ? f + "[i]" : f;
    if (element == "char*" || element == "constchar*") {
      value = "(" + value + " ? " + value + " : \"(null)\")";
      format = "%s";
    } else if (element == "unsignedint") {
      format = "%u";
    } else if (element == "int" || element == "short" || element.compare(0, 4, "enum") == 0) {
      format = "%d";
      value = "(int) " + value;
    } else if (element == "long") {
      format = "%ld";
    } else if (element == "longlongint") {
      format = "%lld";
    } else if (element == "float") {
      format = "%.9g";
      value = "(double) " + value;
    } else if (element == "double") {
      format = "%.17g";
    } else if (element == "longdouble") {
      format = "%.21Lg";
    } else {
      format = "?";
      value.clear();
    }
    // The help pointers never change from one parse to the next; they are
    // shown once, after the struct's initialisation alone.
    if (name.size() > 5 && name.compare(name.size() - 5, 5, "_help") == 0 &&
        element == "constchar*") {
      code += "  if (all)\n  ";
    }
    if (value.empty()) {
      code += "  printf(\"" + name + " of an unknown type\\n\");\n";
    } else if (array) {
      code += "  printf(\"" + name + "=\");\n  if (" + f + ")\n    for (i = 0; i < " + count +
              "; ++i) printf(\"[" + format + "]\", " + value + ");\n  else printf(\"(null)\");\n" +
              "  printf(\"\\n\");\n";
    } else {
      code += "  printf(\"" + name + "=" + format + "\\n\", " + value + ");\n";
    }
  }
  return code;
}

std::string driver_source(const std::string &header, bool readers) {
  std::string text =
      "#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n"
      "#include \"cmdline.h\"\n\n"
      "static void dump_fields(const struct argloom_args_info *a, int all)\n{\n"
      "  unsigned int i = 0;\n  (void) i;\n" +
      field_dumper(header) +
      "}\n\n"
      "int main(int argc, char **argv)\n{\n"
      "  struct argloom_args_info a;\n  int r;\n"
      "  memset(&a, 0, sizeof a);\n"
      "  if (argc == 2 && strcmp(argv[1], \"--@init\") == 0) {\n"
      "    cmdline_parser_init(&a);\n    dump_fields(&a, 1);\n"
      "    cmdline_parser_free(&a);\n    return 0;\n  }\n";
  if (readers)
    text +=
        "  if (argc > 2 && strcmp(argv[1], \"--@config\") == 0) {\n"
        "    struct cmdline_parser_params *params = cmdline_parser_params_create();\n"
        "    params->check_required = 0;\n"
        "    r = cmdline_parser_config_file(argv[2], &a, params);\n"
        "    printf(\"config result %d\\n\", r);\n"
        "    if (r == 0) {\n"
        "      params->initialize = 0;\n      params->check_required = 1;\n"
        "      argv[2] = argv[0];\n"
        "      r = cmdline_parser_ext(argc - 2, argv + 2, &a, params);\n"
        "    }\n"
        "    free(params);\n"
        "  } else if (argc > 2 && strcmp(argv[1], \"--@string\") == 0)\n"
        "    r = cmdline_parser_string(argv[2], &a, argv[0]);\n"
        "  else\n";
  text +=
      "  r = cmdline_parser(argc, argv, &a);\n"
      "  printf(\"result %d\\n\", r);\n"
      "  if (r == 0) {\n    dump_fields(&a, 0);\n    printf(\"-- saved\\n\");\n"
      "    printf(\"status %d\\n\", cmdline_parser_dump(stdout, &a));\n  }\n"
      "  cmdline_parser_free(&a);\n  return 0;\n}\n";
  return text;
}

// The descriptions: every fixture and example, and the random ones kept
// beside the records (outside the fixtures, whose tests expect tamer names). Those with ? as a short letter are left out: there the
// code before took unknown options for that option.
std::vector<std::string> descriptions() {
  std::vector<std::string> found;
  const fs::path source = harness::source_dir();
  for (const char *folder : {"tests/fixtures", "examples", "tests/recorded"})
    for (const auto &entry : fs::recursive_directory_iterator(source / folder))
      if (entry.path().extension() == ".loom") {
        const std::string text = harness::read_file(entry.path().string());
        if (std::regex_search(text, std::regex(R"re(option\s+"[^"]*"\s+\?)re"))) continue;
        found.push_back(fs::relative(entry.path(), source).string());
      }
  std::sort(found.begin(), found.end());
  return found;
}

// The work folder of one description and variant.
std::string record_name(const std::string &description, const std::string &variant) {
  std::string name = description;
  for (char &c : name)
    if (c == '/' || c == '.') c = '_';
  return name + "." + variant;
}

// Generates one description with `argloom`, builds the driver, runs every
// case and fills in what the program did.
record make_record(const std::string &argloom, const std::string &description,
                   const variant &v, const std::string &dir,
                   const std::vector<run_case> &runs,
                   const std::vector<std::string> &more_tool_args = {}) {
  record r{description, v.name, true, true, {}};
  // Run from the source tree, so that messages name the description alike
  // wherever the tree is.
  std::vector<std::string> argv = {argloom, "-i", description,
                                   "--func-name=cmdline_parser",
                                   "--arg-struct-name=argloom_args_info",
                                   "--file-name=cmdline", "--output-dir=" + dir};
  argv.insert(argv.end(), v.tool_args.begin(), v.tool_args.end());
  argv.insert(argv.end(), more_tool_args.begin(), more_tool_args.end());
  harness::run_result generated = harness::run(argv, "", harness::source_dir());
  if (generated.status != 0) {
    r.generated = false;
    r.runs.push_back({{}, "", generated.out, generated.err, generated.status});
    return r;
  }
  harness::write_file(dir + "/driver.c",
                      driver_source(harness::read_file(dir + "/cmdline.h"), v.readers));
  harness::build how;
  how.sanitize = harness::sanitize_generated();
  harness::run_result built = harness::compile(dir, {dir + "/cmdline.c", dir + "/driver.c"},
                                               "prog", how);
  if (built.status != 0) {
    r.built = false;
    r.runs.push_back({{}, "", "", built.err, built.status});
    return r;
  }
  for (run_case run : runs) {
    if (!run.config.empty()) harness::write_file(dir + "/run.conf", run.config);
    harness::run_result result = harness::run_program(dir + "/prog", "prog", run.args, "", dir);
    run.out = result.out;
    run.err = result.err;
    run.status = result.status;
    r.runs.push_back(run);
  }
  return r;
}

std::string joined(const std::vector<std::string> &args) {
  std::string text;
  for (const std::string &a : args) text += " '" + a + "'";
  return text;
}

const unsigned int batch_count = 6;

// Compares the records of one batch with the programs generated now, with
// further tool options.
void check_records(unsigned int batch, const std::vector<std::string> &more_tool_args) {
  const std::string records = harness::test_path(records_dir);
  unsigned int index = 0, compared = 0;
  std::vector<record> expected_records;
  for (const auto &entry : fs::directory_iterator(records)) {
    if (entry.path().extension() != ".rec") continue;
    std::istringstream in(harness::read_file(entry.path().string()));
    record r;
    while (in.peek() != EOF) {
      ASSERT_TRUE(read_record(in, r)) << entry.path() << " is malformed after "
                                      << expected_records.size() << " records";
      expected_records.push_back(r);
      r = record();
    }
  }
  ASSERT_FALSE(expected_records.empty()) << "no records in " << records;
  std::sort(expected_records.begin(), expected_records.end(),
            [](const record &a, const record &b) {
              return a.description + a.variant < b.description + b.variant;
            });
  for (const record &expected : expected_records) {
    if (index++ % batch_count != batch) continue;
    const auto v = std::find_if(variants.begin(), variants.end(),
                                [&](const variant &x) { return x.name == expected.variant; });
    ASSERT_NE(v, variants.end()) << expected.description << ": unknown variant "
                                 << expected.variant;
    const std::string dir = harness::fresh_dir(record_name(expected.description, v->name));
    const record actual = make_record(harness::argloom_path(), expected.description, *v, dir,
                                      expected.generated ? expected.runs
                                                         : std::vector<run_case>(),
                                      more_tool_args);
    ++compared;
    ASSERT_TRUE(actual.built) << expected.description << " (" << v->name
                              << ") does not build:\n" << actual.runs[0].err;
    ASSERT_EQ(expected.generated, actual.generated)
        << expected.description << " (" << v->name << "): "
        << (actual.runs.empty() ? "" : actual.runs[0].err);
    ASSERT_EQ(expected.runs.size(), actual.runs.size()) << expected.description;
    for (size_t i = 0; i < expected.runs.size(); ++i) {
      const run_case &e = expected.runs[i], &a = actual.runs[i];
      EXPECT_TRUE(e.out == a.out && e.err == a.err && e.status == a.status)
          << expected.description << " (" << v->name << "), prog" << joined(e.args)
          << "\n--- expected stdout:\n" << e.out << "--- actual stdout:\n" << a.out
          << "--- expected stderr:\n" << e.err << "--- actual stderr:\n" << a.err
          << "--- expected status " << e.status << ", actual " << a.status;
    }
  }
  if (compared == 0) GTEST_SKIP() << "no record falls in this batch";
}

class RecordedBehaviour : public testing::TestWithParam<unsigned int> {};

TEST_P(RecordedBehaviour, ProgramsBehaveAsRecorded) {
  const char *old_argloom = std::getenv("ARGLOOM_RECORD_WITH");
  const std::string records = harness::test_path(records_dir);
  unsigned int index = 0, compared = 0;
  if (old_argloom) {
    std::string text;
    for (const std::string &description : descriptions())
      for (const variant &v : variants) {
        if (index++ % batch_count != GetParam()) continue;
        const std::string dir = harness::fresh_dir(record_name(description, v.name));
        const record r = make_record(old_argloom, description, v, dir,
                                     runs_for(harness::read_file(harness::source_dir() + "/" +
                                                                 description),
                                              v.readers));
        // What the earlier code could not build has no behaviour to keep.
        if (!r.built) continue;
        text += write_record(r);
        ++compared;
      }
    harness::write_file(records + "/batch_" + std::to_string(GetParam()) + ".rec", text);
    GTEST_SKIP() << "recorded " << compared << " descriptions with " << old_argloom;
  }
  check_records(GetParam(), {});
}

// A translatable program (--gettext) that no translation is found for
// behaves as recorded too: the same messages, help and statuses.
TEST_P(RecordedBehaviour, TranslatableProgramsBehaveAsRecorded) {
  if (std::getenv("ARGLOOM_RECORD_WITH")) GTEST_SKIP() << "records are being written";
  check_records(GetParam(), {"--gettext"});
}

INSTANTIATE_TEST_SUITE_P(Batch, RecordedBehaviour, testing::Range(0u, batch_count));

}  // namespace
