// The one style sheet of the site, written as style.css.
#pragma once

#include <string_view>

namespace tapelist {

// Holds the whole style sheet as one raw string, compiled into the program and written out
// unchanged. The page writers must use the class names spelled here: a stretch kind gets its
// colour through k- plus its name, so a new kind without a rule would show as a bar with no
// colour. The map's sizes go with its writer: 256 bytes at 3 pixels give the 768 pixels of
// .mapbar, and border-box keeps the dividing line inside a segment's width, so the segments still
// add up to the row.
inline constexpr std::string_view kSiteStyle = R"css(body { font-family: sans-serif; margin: 1em 2em; color: #222; background: #fff; }
h1 { font-size: 1.4em; } h2 { font-size: 1.15em; margin-top: 1.5em; }
table { border-collapse: collapse; }
th, td { text-align: left; padding: 0.1em 0.6em; vertical-align: top; }
table.list th { border-bottom: 1px solid #999; }
table.list tr:nth-child(even) td { background: #f4f4f4; }
.mono, table.code { font-family: monospace; }
table.code td { padding: 0 0.6em; white-space: pre; }
table.code td.by, span.by { color: #777; }
table.code tr.lb td { padding-top: 0.6em; font-weight: bold; }
table.code tr.cm td, table.code .eol, .meaning { color: #2a6b2a; }
table.code .used { font-weight: normal; color: #555; font-size: 0.9em; }
table.code :target, table.code tr:target td { background: #ffec9e; }
a { color: #1a4f9c; text-decoration: none; } a:hover { text-decoration: underline; }
.map { font-family: monospace; }
.maprow { display: flex; align-items: center; height: 14px; margin: 1px 0; }
.maprow .ad { width: 4em; font-size: 11px; color: #555; }
.mapbar { display: flex; width: 768px; height: 12px; background: #eee; }
.mapbar a { display: block; height: 12px; box-sizing: border-box; border-right: 1px solid rgba(255, 255, 255, 0.6); }
.k-code { background: #3b73c4; } .k-data { background: #d98a2b; } .k-text { background: #3aa35a; }
.k-words { background: #9a5cc6; } .k-graphics { background: #d4487a; } .k-unreached { background: #b8b8b8; }
.legend span { display: inline-block; width: 1em; height: 1em; vertical-align: middle; margin: 0 0.3em 0 1em; }
img.gfx { image-rendering: pixelated; border: 1px solid #ccc; margin: 0.3em 0; }
nav { margin: 0.5em 0; }
)css";

}  // namespace tapelist
