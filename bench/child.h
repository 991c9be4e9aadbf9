#pragma once

#include <map>
#include <string>
#include <vector>

// Some figures need a process of their own: a start from launch, or the peak memory of one scene. The benchmark then
// runs itself again in a role, `bench --as ROLE ARGS...`, and the role prints "figure NAME VALUE" lines.
using Figures = std::map<std::string, double>;
using Role = int (*)(const std::vector<std::string>& arguments);

// A static one of these names a role.
struct RoleRegistrar {
    RoleRegistrar(const char* name, Role role);
};

// Runs a role in a new process and returns its figures; an error when it fails or prints none.
Figures RunRole(const std::vector<std::string>& arguments);
// Where `bench --as` lands; the exit status of the role.
int PlayRole(const std::vector<std::string>& arguments);
void PrintFigure(const std::string& name, double value);
