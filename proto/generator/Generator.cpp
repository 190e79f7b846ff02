// A protoc plugin that turns messages into plain structs with the fields' own names. protoc's C++ classes would
// lower-case every name, leave indexes unchecked, and add seconds to the compilation of each file that uses them.

#include <fmt/format.h>
#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::compiler::GeneratorContext;
using Files = std::vector<const FileDescriptor*>;

// Field numbers tell the kinds of message apart: one with the first and without the second counts
// as a request, one with the second as an answer.
constexpr int kRpcIdField = 90;
constexpr int kErrorField = 91;

// Turns a dotted protobuf name into a C++ one: gw.pb.Hero becomes gw::pb::Hero. The replacement
// holds no dot, so each pass leaves one fewer and the loop ends.
std::string Scoped(std::string name) {
  for (size_t dot; (dot = name.find('.')) != std::string::npos;) name.replace(dot, 1, "::");
  return name;
}

// Cuts the extension and keeps the directory: proto/Hero.proto gives proto/Hero. Output paths and
// include lines are both built from it, and so agree.
std::string Stem(const FileDescriptor& file) { return file.name().substr(0, file.name().rfind('.')); }

// The type of a single element; Declaration adds the vector or the Optional around it. An
// unsupported type throws, which fails the whole run with the field's full name as the message.
std::string ElementType(const FieldDescriptor& field) {
  switch (field.type()) {
    case FieldDescriptor::TYPE_INT32: return "int32_t";
    case FieldDescriptor::TYPE_INT64: return "int64_t";
    case FieldDescriptor::TYPE_FLOAT: return "float";
    case FieldDescriptor::TYPE_BOOL: return "bool";
    case FieldDescriptor::TYPE_STRING:
    case FieldDescriptor::TYPE_BYTES: return "std::string";
    case FieldDescriptor::TYPE_ENUM: return Scoped(field.enum_type()->full_name());
    case FieldDescriptor::TYPE_MESSAGE: return Scoped(field.message_type()->full_name());
    default: throw std::runtime_error(field.full_name() + " has a type that is not supported");
  }
}

std::string Declaration(const FieldDescriptor& field) {
  // The patterns below have no form for these. A proto3 scalar marked optional is refused too,
  // because protobuf puts it in a oneof of its own.
  if (field.is_map() || field.containing_oneof()) throw std::runtime_error(field.full_name() + " is not a plain field");
  // Repeated is tested first, since a repeated message field also has a message type and must
  // become a vector. The last pattern's doubled braces come out as {}, so that numbers and enums
  // start at zero.
  const char* pattern = field.is_repeated()    ? "  std::vector<{}> {};\n"
                        : field.message_type() ? "  gw::pb::Optional<{}> {};\n"
                                               : "  {} {}{{}};\n";
  return fmt::format(fmt::runtime(pattern), ElementType(field), field.name());
}

// The underlying type has to match the one in ForwardDeclarations, or the header that contains
// both would not compile.
std::string Definition(const EnumDescriptor& type) {
  std::string text = fmt::format("enum class {} : int32_t {{\n", type.name());
  for (int i = 0; i < type.value_count(); ++i) {
    text += fmt::format("  {} = {},\n", type.value(i)->name(), type.value(i)->number());
  }
  return text + "};\n\n";
}

// These stand ahead of the definitions in each header, so that a struct can name a type that is
// defined further down.
std::string ForwardDeclarations(const FileDescriptor& file) {
  std::string text;
  for (int i = 0; i < file.enum_type_count(); ++i) {
    text += fmt::format("enum class {} : int32_t;\n", file.enum_type(i)->name());
  }
  for (int i = 0; i < file.message_type_count(); ++i) text += fmt::format("struct {};\n", file.message_type(i)->name());
  return text;
}

std::string InNamespace(const std::string& package, const std::string& code) {
  return fmt::format("\nnamespace {} {{\n\n{}\n}}\n", Scoped(package), code);
}

// The output of one run of protoc.
class Emitter {
 public:
  Emitter(const Files& files, GeneratorContext& context) : files(files), context(context) {}

  void EmitAll() {
    // The pool is shared by all files of the run, so any of them will do for the lookup; there
    // must be at least one.
    const EnumDescriptor* table = files.front()->pool()->FindEnumTypeByName("gw.opcodes.OuterOpcode");
    if (table) {
      // The table's own file gets no header or source. The opcodes have to be read before any
      // header is emitted, because Struct looks up each message's opcode and answer.
      std::erase(files, table->file());
      ReadOpcodes(*table);
      EmitProtocol();
    }
    for (const FileDescriptor* file : files) {
      EmitHeader(*file);
      EmitSource(*file);
    }
  }

 private:
  void ReadOpcodes(const EnumDescriptor& table) {
    // Starts at 1, so the table's first value, which proto3 requires to be zero, never becomes an
    // opcode. Each other name must be that of a message in gw.pb.
    for (int i = 1; i < table.value_count(); ++i) {
      const std::string& name = table.value(i)->name();
      const Descriptor* message = table.file()->pool()->FindMessageTypeByName("gw.pb." + name);
      if (!message) throw std::runtime_error("the opcode table names no message: " + name);
      opcodes[message] = table.value(i)->number();
      messages[table.value(i)->number()] = message;
    }
  }

  // Pairs by neighbouring opcodes: a request numbered 1001 is answered by 1002, provided that
  // message has the error field. Gives null for a message that is no request or has no such
  // neighbour. A request missing from the table would make at() throw, so Struct checks for the
  // opcode first.
  const Descriptor* AnswerTo(const Descriptor& request) const {
    if (!request.FindFieldByNumber(kRpcIdField) || request.FindFieldByNumber(kErrorField)) return nullptr;
    const auto next = messages.find(opcodes.at(&request) + 1);
    return next != messages.end() && next->second->FindFieldByNumber(kErrorField) ? next->second : nullptr;
  }

  std::string Struct(const Descriptor& message) const {
    std::string text =
        fmt::format("struct {0} {{\n  static constexpr const char* typeName = \"{0}\";\n", message.name());
    // Messages outside the table get neither constant nor alias. Feature::Handle needs both from
    // its request type, so a request whose answer was not found does not compile there.
    if (opcodes.contains(&message)) {
      text += fmt::format("  static constexpr uint16_t opcode = {};\n", opcodes.at(&message));
      if (const Descriptor* answer = AnswerTo(message)) text += fmt::format("  using Response = {};\n", answer->name());
    }
    // Members keep the order of the .proto file. Code that builds these structs by position or
    // with designated initialisers depends on it, so moving a field there can break or change that
    // code.
    for (int i = 0; i < message.field_count(); ++i) text += Declaration(*message.field(i));
    return text + fmt::format(
                      "  bool operator==(const {}&) const;\n"
                      "  void WriteTo(gw::pb::Writer& out) const;\n"
                      "  void ReadField(gw::pb::Reader& in);\n}};\n\n",
                      message.name());
  }

  static std::string Members(const Descriptor& message) {
    std::string writes, reads;
    for (int i = 0; i < message.field_count(); ++i) {
      const FieldDescriptor& field = *message.field(i);
      // Field 1 named heroId gives out.Write({1, "heroId"}, this->heroId) here and a case 1 that
      // reads it below. No type is spelled out: overloads of Writer and Reader choose the encoding
      // from the member's type. The this-> keeps a field named out or in from being hidden by the
      // parameter.
      writes += fmt::format("  out.Write({{{0}, \"{1}\"}}, this->{1});\n", field.number(), field.name());
      reads += fmt::format("    case {}: return in.Read(this->{});\n", field.number(), field.name());
    }
    return fmt::format(
        "bool {0}::operator==(const {0}&) const = default;\n"
        "void {0}::WriteTo([[maybe_unused]] gw::pb::Writer& out) const {{\n{1}}}\n"
        "void {0}::ReadField(gw::pb::Reader& in) {{\n"
        "  switch (in.Number()) {{\n{2}    default: return in.Skip();\n  }}\n}}\n\n",
        message.name(), writes, reads);
  }

  void EmitHeader(const FileDescriptor& file) {
    std::string includes = "#pragma once\n\n#include \"proto/Record.h\"\n";
    for (int i = 0; i < file.dependency_count(); ++i) {
      // Each import becomes an include of the header generated from it, so the imported file has
      // to go through this plugin as well.
      includes += fmt::format("#include \"{}.pb.h\"\n", Stem(*file.dependency(i)));
    }
    std::string code = ForwardDeclarations(file) + "\n";
    for (int i = 0; i < file.enum_type_count(); ++i) code += Definition(*file.enum_type(i));
    for (int i = 0; i < file.message_type_count(); ++i) code += Struct(*file.message_type(i));
    Emit(Stem(file) + ".pb.h", includes + InNamespace(file.package(), code));
  }

  void EmitSource(const FileDescriptor& file) {
    std::string code;
    for (int i = 0; i < file.message_type_count(); ++i) code += Members(*file.message_type(i));
    // Wire.h is included here and not in the header: only the function bodies need Writer and
    // Reader in full, so users of the structs are spared it.
    Emit(Stem(file) + ".pb.cpp", fmt::format("#include \"{}.pb.h\"\n#include \"proto/Wire.h\"\n{}", Stem(file),
                                             InNamespace(file.package(), code)));
  }

  // What covers the whole protocol: the header of everything, the forward declarations, and the lookup by opcode.
  void EmitProtocol() {
    std::string includes, declarations, cases;
    for (const FileDescriptor* file : files) {
      includes += fmt::format("#include \"{}.pb.h\"\n", Stem(*file));
      declarations += ForwardDeclarations(*file);
    }
    // The map is sorted by opcode, so the cases come out in the same order on every run.
    for (const auto& [opcode, message] : messages) {
      cases += fmt::format("    case {}: return Box<{}>();\n", opcode, message->name());
    }
    const std::string lookup = fmt::format(
        "std::unique_ptr<Message> Message::Create(uint16_t opcode) {{\n"
        "  switch (opcode) {{\n{}    default: return nullptr;\n  }}\n}}\n",
        cases);
    Emit("proto/Protocol.pb.h", "#pragma once\n\n" + includes);
    // Opaque enum declarations need int32_t, hence the one include. The namespace is fixed, so the
    // declarations fit only files whose package is gw.pb.
    Emit("proto/Forward.pb.h", "#pragma once\n\n#include <cstdint>\n" + InNamespace("gw.pb", declarations));
    Emit("proto/Protocol.pb.cpp", includes + "#include \"proto/Message.h\"\n" + InNamespace("gw.pb", lookup));
  }

  void Emit(const std::string& path, const std::string& text) {
    const std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream(context.Open(path));
    // The coded stream is a temporary: it ends with this statement and hands back its unused
    // buffer while the stream beneath it is still alive.
    google::protobuf::io::CodedOutputStream(stream.get()).WriteString("// Generated at build time.\n" + text);
  }

  // A copy, because EmitAll takes the opcode table's file out of it.
  Files files;
  GeneratorContext& context;
  // Sorted by address, which can differ between runs, so use it for lookups and never to order
  // output.
  std::map<const Descriptor*, int> opcodes;
  std::map<int, const Descriptor*> messages;
};

class Generator : public google::protobuf::compiler::CodeGenerator {
 public:
  bool Generate(const FileDescriptor* file, const std::string& parameter, GeneratorContext* context,
                std::string* error) const override {
    return GenerateAll({file}, parameter, context, error);
  }

  // Takes the whole set at once because the protocol files span all of it. An exception becomes
  // protoc's error text and a false result instead of leaving the plugin.
  bool GenerateAll(const Files& files, const std::string&, GeneratorContext* context,
                   std::string* error) const override {
    try {
      Emitter(files, *context).EmitAll();
      return true;
    } catch (const std::exception& failure) {
      *error = failure.what();
      return false;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  const Generator generator;
  return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
