// Refusing to replace an existing output unasked.
#include "outputfile.h"

#include "cli/commandwords.h"
#include "commands.h"
#include "files/fileidentity.h"

std::optional<int> RefuseExisting(const std::filesystem::path& name, bool force) {
  // With force the name is not even looked up.
  if (force || !IsNameTaken(name)) return std::nullopt;
  return Fail(ShownName(name) + " exists; use --force to replace it");
}

OutputRules ToolOutput(bool force, std::vector<std::filesystem::path> inputs) {
  OutputRules rules;
  // The same choice goes to the writer, since a name that was free for RefuseExisting can be taken
  // before the file is written.
  rules.replace = force;
  rules.inputs = std::move(inputs);
  return rules;
}
