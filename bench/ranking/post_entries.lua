-- wrk script: posts the entry forms of the file named by the BODIES
-- environment variable (one a line) in turn, each thread from its own place.
local bodies = {}
for line in io.lines(os.getenv("BODIES")) do bodies[#bodies + 1] = line end
local next_body = 1

function init(args)
  next_body = (math.random(#bodies) - 1)
end

function request()
  next_body = next_body % #bodies + 1
  return wrk.format("POST", "/score",
                    {["Content-Type"] = "application/x-www-form-urlencoded"}, bodies[next_body])
end
