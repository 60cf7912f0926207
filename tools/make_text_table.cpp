// Build-time tool: turns the translation template and its translations into the table of texts.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/code_page_437.h"
#include "platform/shared/guarded_main.h"

namespace {

// German, the language the source is written in.
constexpr std::string_view kSourceLanguage = "de";

struct Entry {
  std::string context, id, text;  // text: the translation, empty when there is none
  std::string places;             // the extracted comments, "place: …" among them
  std::string references;         // "#:" lines: where the source writes it
  bool fuzzy = false;
  int line = 0;  // of its msgid
};

struct Problem {
  std::string message;
};

std::string Unquoted(std::string_view quoted, const std::string& where) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
    throw Problem{where + ": a string is not in double quotes"};
  std::string out;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    char c = quoted[i];
    if (c == '\\' && i + 2 < quoted.size()) {
      c = quoted[++i];
      if (c == 'n')
        c = '\n';
      else if (c == 't')
        c = '\t';
      else if (c != '"' && c != '\\')
        throw Problem{where + ": an escape other than \\\" \\\\ \\n \\t"};
    }
    out += c;
  }
  return out;
}

// The entries of a .po or .pot file, the header (msgid "") left out.
std::vector<Entry> ReadPo(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw Problem{path.string() + ": cannot be read"};
  std::vector<Entry> entries;
  Entry entry;
  std::string* open = nullptr;  // the string that continuation lines add to
  bool started = false;
  const auto finish = [&] {
    if (started && !entry.id.empty()) entries.push_back(entry);
    entry = {};
    open = nullptr;
    started = false;
  };
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = path.string() + ":" + std::to_string(number);
    if (line.empty()) {
      finish();
    } else if (line.starts_with("#.")) {
      if (started && open) finish();
      entry.places += line.substr(2) + "\n";
    } else if (line.starts_with("#:")) {
      if (started && open) finish();
      entry.references += line.substr(2);
    } else if (line.starts_with("#,")) {
      if (started && open) finish();
      entry.fuzzy = line.find("fuzzy") != std::string::npos;
    } else if (line.starts_with("#")) {
      // A translator's comment, or an obsolete entry (#~): for translators alone.
    } else if (line.starts_with("msgctxt ")) {
      if (open) finish();
      started = true;
      entry.context = Unquoted(line.substr(8), where);
      open = &entry.context;
    } else if (line.starts_with("msgid ")) {
      if (open && open != &entry.context) finish();
      started = true;
      entry.id = Unquoted(line.substr(6), where);
      entry.line = number;
      open = &entry.id;
    } else if (line.starts_with("msgstr ")) {
      entry.text = Unquoted(line.substr(7), where);
      open = &entry.text;
    } else if (line.starts_with("\"") && open) {
      *open += Unquoted(line, where);
    } else if (line.starts_with("msgid_plural") || line.starts_with("msgstr[")) {
      throw Problem{where + ": the game's texts have no plural forms"};
    } else {
      throw Problem{where + ": not a line of a translation file"};
    }
  }
  finish();
  return entries;
}

// The mapping of the game's texts that are not in its source (the analysis view's, through
// Utf8ToCp437), which gives every German text the bytes the game's Cp437 gives it.
std::optional<std::string> ToCp437(std::string_view utf8, std::string& refused) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const std::optional<char> byte = platform::Cp437ByteOf(platform::NextCodePoint(utf8, i));
    if (!byte) {
      refused = utf8.substr(start, i - start);
      return std::nullopt;
    }
    out += *byte;
  }
  return out;
}

// "place: row 20, column 33, 15 cells" gives 15 ("1 cell" 1), the least of a text's places; a text
// without cells (a terminal's) has no limit.
std::optional<std::size_t> CellsOf(const std::string& places) {
  std::optional<std::size_t> least;
  for (std::size_t at = places.find(" cell"); at != std::string::npos;
       at = places.find(" cell", at + 1)) {
    std::size_t start = at;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(places[start - 1]))) --start;
    if (start == at) continue;
    const std::size_t cells = std::stoul(places.substr(start, at - start));
    least = std::min(least.value_or(cells), cells);
  }
  return least;
}

// The page's own texts: the browser draws them, and only the page's scripts have them (in the
// JSON).
bool OfThePage(const std::string& context) {
  return context == "page";
}

// Texts drawn with the game's font; a terminal's (the command line's answers) and the page's own
// are UTF-8 alone.
bool OnTheGrid(const Entry& entry) {
  return !OfThePage(entry.context) && entry.places.find("place: terminal") == std::string::npos;
}

std::string PlaceOf(const std::string& places) {
  const std::size_t at = places.find("place:");
  if (at == std::string::npos) return {};
  return places.substr(at + 7, places.find('\n', at) - at - 7);
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::size_t Cells(std::string_view utf8) {
  return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// A C++ string literal of any bytes: octal escapes end after three digits, so none runs on.
std::string Literal(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b >= 0x20 && b < 0x7F && c != '?') {
      out += c;
    } else {
      char octal[5];
      std::snprintf(octal, sizeof octal, "\\%03o", b);
      out += octal;
    }
  }
  return out + "\"";
}

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

struct Language {
  std::string code;
  std::filesystem::path file;
  std::map<std::pair<std::string, std::string>, Entry> entries;
};

struct Row {
  std::string context, id;
  std::vector<std::string> utf8, cp437;  // by language
  bool onTerminal = false;               // the command line's answer
};

int Run(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::optional<std::string> json;
  // The page's program has no command line: its table leaves the terminal's texts out.
  bool forThePage = false;
  if (!args.empty() && args[0] == "--page") {
    forThePage = true;
    args.erase(args.begin());
  }
  if (args.size() >= 2 && args[0] == "--json") {
    json = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 2) {
    std::fprintf(stderr,
                 "usage: make-text-table [--page] [--json OUT.json] OUT.cpp TEMPLATE.pot "
                 "[LANG.po]...\n");
    return 2;
  }
  try {
    const std::filesystem::path templatePath(args[1]);
    const std::vector<Entry> sources = ReadPo(templatePath);
    std::vector<Language> languages;
    std::vector<std::filesystem::path> files(args.begin() + 2, args.end());
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.stem() < b.stem(); });
    for (const auto& file : files) {
      // German is the source; a de.po holds only what other tools translate into it.
      if (file.stem() == kSourceLanguage) continue;
      Language language{file.stem().string(), file, {}};
      for (Entry& entry : ReadPo(file)) language.entries[{entry.context, entry.id}] = entry;
      languages.push_back(std::move(language));
    }

    std::vector<std::string> refusals;
    std::vector<Row> rows;
    std::map<std::string, std::vector<std::string>> missing;
    for (const Entry& source : sources) {
      const std::string written = Trimmed(source.references);
      const std::string where =
          templatePath.string() + ":" + std::to_string(source.line) + " (" + written + ")";
      const bool grid = OnTheGrid(source);
      Row row{source.context, source.id, {}, {}, !grid && !OfThePage(source.context)};
      const auto cells = CellsOf(source.places);
      const auto add = [&](const std::string& text, const std::string& at) {
        std::string refused;
        std::optional<std::string> bytes = ToCp437(text, refused);
        if (grid && !bytes) {
          refusals.push_back(at + ": \"" + text + "\" holds \"" + refused +
                             "\", a character outside the game's font");
        } else if (grid && cells && Cells(text) > *cells) {
          refusals.push_back(at + ": \"" + text + "\" is " + std::to_string(Cells(text)) +
                             " cells long, its place (" + PlaceOf(source.places) + ") holds " +
                             std::to_string(*cells));
        }
        row.utf8.push_back(text);
        row.cp437.push_back(bytes.value_or(""));
      };
      add(source.id, where);
      for (const Language& language : languages) {
        const auto found = language.entries.find({source.context, source.id});
        if (found == language.entries.end() || found->second.text.empty() || found->second.fuzzy) {
          missing[language.file.string()].push_back(source.id);
          row.utf8.push_back(row.utf8.front());
          row.cp437.push_back(row.cp437.front());
          continue;
        }
        add(found->second.text, language.file.string() + ":" + std::to_string(found->second.line) +
                                    " (" + written + ")");
      }
      rows.push_back(std::move(row));
    }
    if (!refusals.empty()) {
      for (const auto& refusal : refusals)
        std::fprintf(stderr, "make-text-table: %s\n", refusal.c_str());
      return 1;
    }
    for (const auto& [file, ids] : missing) {
      std::printf("make-text-table: %s lacks %zu of %zu texts, shown in German:\n", file.c_str(),
                  ids.size(), rows.size());
      for (const auto& id : ids) std::printf("  \"%s\"\n", id.c_str());
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
      return std::tie(a.context, a.id) < std::tie(b.context, b.id);
    });

    std::vector<Row> program;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(program),
                 [forThePage](const Row& row) {
                   return !OfThePage(row.context) && !(forThePage && row.onTerminal);
                 });
    std::ostringstream out;
    out << "// Made by make-text-table from the translation files: do not edit.\n"
        << "#include \"services/text_table.h\"\n\nnamespace services {\n\nnamespace {\n"
        << "constexpr std::string_view kCodes[] = {" << Literal(kSourceLanguage);
    for (const Language& language : languages) out << ", " << Literal(language.code);
    out << "};\nconstexpr TextKey kKeys[] = {\n";
    for (const Row& row : program)
      out << "    {" << Literal(row.context) << ", " << Literal(row.id) << "},\n";
    out << "};\nconstexpr std::string_view kUtf8[] = {\n";
    for (const Row& row : program)
      for (const auto& text : row.utf8) out << "    " << Literal(text) << ",\n";
    out << "};\nconstexpr std::string_view kCp437[] = {\n";
    for (const Row& row : program)
      for (const auto& text : row.cp437) out << "    " << Literal(text) << ",\n";
    out << "};\n}  // namespace\n\nconst TextTable kTextTable{kCodes, kKeys, kUtf8, kCp437};\n\n"
        << "}  // namespace services\n";
    std::ofstream(std::string(args[0])) << out.str();

    if (json) {
      // For the page's scripts: each text's context and German, then its text in every language.
      std::ostringstream page;
      page << "{\"languages\": [" << JsonString(kSourceLanguage);
      for (const Language& language : languages) page << ", " << JsonString(language.code);
      page << "],\n \"texts\": [";
      for (std::size_t r = 0; r < rows.size(); ++r) {
        page << (r ? ",\n  " : "\n  ") << "[" << JsonString(rows[r].context) << ", "
             << JsonString(rows[r].id);
        for (const auto& text : rows[r].utf8) page << ", " << JsonString(text);
        page << "]";
      }
      page << "\n]}\n";
      std::ofstream(*json) << page.str();
    }
    return 0;
  } catch (const Problem& problem) {
    std::fprintf(stderr, "make-text-table: %s\n", problem.message.c_str());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return platform::GuardedMain("make-text-table", [&] { return Run(argc, argv); });
}
