// HTML to plain text with libxml2.
#include "htmltext.h"

#include <libxml/HTMLparser.h>

#include <array>
#include <climits>
#include <vector>

namespace {

// Turns HTML into text in two stages: libxml2 builds a tree, then AppendText walks it in document
// order and collects the text nodes. Its stack holds nodes still to visit, with a null pointer
// standing for a line break that is due. HtmlToText owns the tree and frees it once the text has
// been copied out.
bool NameIs(const xmlNode* node, const char* name) {
  return xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

bool IsHidden(const xmlNode* node) { return NameIs(node, "script") || NameIs(node, "style") || NameIs(node, "head"); }

bool EndsLine(const xmlNode* node) {
  constexpr std::array kBlocks = {"br", "p",  "div", "tr", "li",    "h1",  "h2",
                                  "h3", "h4", "h5",  "h6", "table", "pre", "blockquote"};
  for (const char* block : kBlocks) {
    if (NameIs(node, block)) return true;
  }
  return false;
}

// Walks the tree without recursion, so that deep nesting costs no stack.
void AppendText(const xmlNode* top, std::string& text) {
  std::vector<const xmlNode*> pending = {top};
  while (!pending.empty()) {
    const xmlNode* node = pending.back();
    pending.pop_back();
    if (node == nullptr) {
      text += '\n';
      continue;
    }
    if (node->type == XML_TEXT_NODE && node->content != nullptr) {
      text += reinterpret_cast<const char*>(node->content);
    } else if (node->type == XML_ELEMENT_NODE && !IsHidden(node)) {
      // Pushed before the children, so it is popped after them and the break follows the element's
      // text.
      if (EndsLine(node)) pending.push_back(nullptr);
      std::vector<const xmlNode*> children;
      for (const xmlNode* child = node->children; child != nullptr; child = child->next) children.push_back(child);
      // Reversed so that the first child is popped first: "<p>a<b>c</b></p>" gives "ac" and then
      // the break.
      pending.insert(pending.end(), children.rbegin(), children.rend());
    }
  }
}

}  // namespace

std::string HtmlToText(std::string_view html) {
  // The parser takes its length as an int, so a larger size would not survive the cast below.
  if (html.empty() || html.size() > static_cast<std::size_t>(INT_MAX)) return {};
  const htmlDocPtr document =
      htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                     HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
  if (document == nullptr) return {};
  std::string text;
  // A document without a root element passes null here, which the walk reads as a single line
  // break.
  AppendText(xmlDocGetRootElement(document), text);
  xmlFreeDoc(document);
  return text;
}
